#pragma once

#include "modules/stats/ui/stats_widget.h"
#include "platform/ui/rect_transform.h"

namespace Tessera {

/// Shows one stat.
class StatUI : public DefinitionWidget {
public:
    StatUI() : DefinitionWidget(&Stats::onChangeStat) {}

    Ref<StatAsset> stat;
    /// Filled to the stat's value itself, so it suits a stat that goes from 0 to 1.
    Ref<Image> imageFill;

    void UpdateStatUI(const Stats::EventArgs& = {}) const;

    void Describe(Fields& fields) override;

private:
    bool HasSubject() const override { return bool(stat); }
    void Refresh() override { UpdateStatUI(); }
};

/// Shows one attribute, as a text and as bars. A maximum of 0 shows empty bars.
class AttributeUI : public DefinitionWidget {
public:
    AttributeUI() : DefinitionWidget(&Stats::onChangeAttr) {}

    Ref<AttrAsset> attribute;
    /// {0} is the value and {1} the maximum.
    std::string valueFormat = "{0}/{1}";
    Ref<Image> valueFillImage;
    Ref<RectTransform> valueScaleX, valueScaleY;

    void UpdateAttrUI(const Stats::EventArgs& = {}) const;

    void Describe(Fields& fields) override;

private:
    bool HasSubject() const override { return bool(attribute); }
    void Refresh() override { UpdateAttrUI(); }
};

}  // namespace Tessera
