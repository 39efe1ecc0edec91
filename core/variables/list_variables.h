#pragma once

#include <deque>

#include "core/variables/local_variables.h"

namespace Tessera::Variables {

/// An ordered list of values of one type, with a current position. Additions and removals are announced.
class ListVariables : public LocalVariables {
public:
    /// `Index` is the one that takes an index. `Previous` and `Next` are beside `iterator`.
    enum class Position { Index, First, Last, Previous, Current, Next, Random };

    bool save = true;
    Variable::DataType type = Variable::DataType::SceneObject;
    /// The current position. Reading moves it; adding and removing do not.
    int iterator = 0;

    /// Far beyond what a level needs. An authored loop that adds without end would otherwise take all the memory.
    static constexpr int MOST_ELEMENTS = 100'000;

    /// Looking at these leaves `iterator` where it is. Either end takes an element as cheaply as the other.
    const std::deque<VariablePtr>& Elements();
    int Count() { return int(Elements().size()); }

    /// Null outside the list. Reading wraps around at `Previous` and `Next`.
    VariablePtr Get(int index);
    VariablePtr Get(Position position, int index = 0);

    /// Inserts, as near to that place as the list allows. A value that does not suit `type` raises its error first;
    /// a list that holds `MOST_ELEMENTS` refuses it with a `ContentError`, or with `AlreadyTold` if one has been logged
    /// in this frame.
    void Push(const Value& value, int index);
    void Push(const Value& value, Position position = Position::Last, int index = 0);

    /// Does nothing outside the list.
    void Remove(int index);
    void Remove(Position position, int index = 0);

    void SetInterator(int value) { iterator = Clamp(value, 0, Count() - 1); }
    void NextIterator() { iterator = iterator < Count() - 1 ? iterator + 1 : 0; }
    void PrevIterator() { iterator = iterator > 0 ? iterator - 1 : Count() - 1; }

    std::string GetUniqueName() const override { return "variables:list:" + gid; }
    SaveData GetSaveData() override;
    void OnLoad(const SaveData& data) override;

    void Describe(Fields& fields) override;
    void FirstFrame() override;

protected:
    void Rebuild() override;

private:
    /// Without wrapping; `last` is what `Last` means. Nothing for an unknown position.
    std::optional<int> IndexOf(Position position, int index, int last);

    std::deque<VariablePtr> variables;
};

}  // namespace Tessera::Variables
