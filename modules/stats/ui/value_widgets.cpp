/*
 * Writes the current number of a stat or an attribute into whichever text, image and bars are
 * linked. Both update methods take the same path: find the `Stats` to read from, stop if there is
 * none, hand the definition to `Show`, then write the numbers.
 */
#include "modules/stats/ui/value_widgets.h"

#include "platform/base/format.h"

namespace Tessera {
namespace {

// Only the one axis changes and the rest of the scale is written back as read, so a transform
// linked to both bars of an attribute keeps the two shares apart.
void ScaleAlong(float Vector3::*axis, Ref<RectTransform> bar, float amount) {
    if (!bar) return;
    Vector3 scale = bar->GetTransform().LocalScale();
    scale.*axis = amount;
    bar->GetTransform().SetLocalScale(scale);
}

}  // namespace

void StatUI::UpdateStatUI(const Stats::EventArgs&) const {
    const Ref<Stats> source = GetStatsTarget();
    if (!source) return;
    const std::string& name = stat->stat.uniqueName;
    Show(source->GetStatDefinition(name));
    if (value) value->SetText(ToText(source->GetStat(name)));
    if (imageFill) imageFill->SetFillAmount(source->GetStat(name));
}

void StatUI::Describe(Fields& fields) {
    DefinitionWidget::Describe(fields);
    fields("stat", stat);
    fields("imageFill", imageFill);
}

void AttributeUI::UpdateAttrUI(const Stats::EventArgs&) const {
    const Ref<Stats> source = GetStatsTarget();
    if (!source) return;
    const std::string& name = attribute->attribute.uniqueName;
    Show(source->GetAttrDefinition(name));

    const float current = source->GetAttrValue(name);
    const float maximum = source->GetAttrMaxValue(name);
    if (value) value->SetText(FormatText(valueFormat, {current, maximum}, Path()));

    // 30 of 120 gives 0.25. A maximum of 0 makes the ratio infinite or NaN, which must not reach a
    // transform's scale, so it becomes 0.
    const float ratio = current / maximum;
    const float share = std::isfinite(ratio) ? ratio : 0;
    if (valueFillImage) valueFillImage->SetFillAmount(share);
    ScaleAlong(&Vector3::x, valueScaleX, share);
    ScaleAlong(&Vector3::y, valueScaleY, share);
}

void AttributeUI::Describe(Fields& fields) {
    DefinitionWidget::Describe(fields);
    fields("attribute", attribute);
    fields("valueFormat", valueFormat);
    fields("valueFillImage", valueFillImage);
    fields("valueScaleX", valueScaleX);
    fields("valueScaleY", valueScaleY);
}

}  // namespace Tessera
