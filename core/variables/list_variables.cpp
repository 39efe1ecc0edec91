/*
 * Keeps an ordered list in its own deque, built from the authored definitions. The overloads that
 * take a position turn it into an index, and the index overloads then check or clamp it. Reading
 * moves the iterator, while pushing and removing leave it alone and announce the change. Loading
 * goes through the same removing and pushing, so listeners hear of each step.
 */
#include "core/variables/list_variables.h"

#include <fmt/format.h>

#include "core/variables/variables_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace Tessera::Variables {
const std::deque<VariablePtr>& ListVariables::Elements() {
    if (!initalized) Initialize();
    return variables;
}

void ListVariables::Rebuild() {
    variables.clear();
    // An empty reference leaves no gap: a, null, b gives two elements, with b at index 1.
    for (const Ref<MBVariable> definition : references) {
        if (definition) variables.push_back(std::make_shared<Variable>(definition->Instantiate()));
    }
}

// The result is not checked against the list. With the iterator at 0, Previous gives -1, which
// Push clamps to 0 and Remove ignores.
std::optional<int> ListVariables::IndexOf(Position position, int index, int last) {
    switch (position) {
        case Position::Index: return index;
        case Position::First: return 0;
        case Position::Last: return last;
        case Position::Previous: return iterator - 1;
        case Position::Current: return iterator;
        case Position::Next: return iterator + 1;
        case Position::Random: return Random::Range(0, Count());
    }
    return {};
}

VariablePtr ListVariables::Get(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    iterator = index;
    return variables[index];
}

VariablePtr ListVariables::Get(Position position, int index) {
    // Stepping the iterator first is what wraps: with three elements and the iterator at 2, Next
    // reads index 0, where IndexOf would give 3 and find nothing.
    if (position == Position::Previous || position == Position::Next) {
        position == Position::Next ? NextIterator() : PrevIterator();
        return Get(iterator);
    }
    const std::optional<int> place = IndexOf(position, index, Count() - 1);
    return place ? Get(*place) : nullptr;
}

void ListVariables::Push(const Value& value, int index) {
    // Before the name is drawn, so that a refused add leaves the random numbers as they were.
    if (Count() >= MOST_ELEMENTS) {
        Log::Refuse("An element", [&] {
            return fmt::format(
                "The list of variables on {} already holds {} elements, as many as a list may, "
                "and takes no more",
                Abridged(Owner().Path()), MOST_ELEMENTS);
        });
    }
    auto element = std::make_shared<Variable>(ReplaceAll(Random::Guid(), "-", ""), type, value, save);
    // In a list of three, 7 becomes 3 and appends, and -2 becomes 0.
    index = Clamp(index, 0, Count());
    variables.insert(variables.begin() + index, std::move(element));
    VariablesManager::events->OnListAdd(Owner(), index, value);
}

void ListVariables::Push(const Value& value, Position position, int index) {
    // Last is Count() here, one past the end, so that the default appends; reading and removing
    // pass Count() - 1.
    if (const std::optional<int> place = IndexOf(position, index, Count())) Push(value, *place);
}

void ListVariables::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    // Read before the erase, because listeners are given the value that has gone.
    const Value removed = variables[index]->Get();
    variables.erase(variables.begin() + index);
    VariablesManager::events->OnListRemove(Owner(), index, removed);
}

void ListVariables::Remove(Position position, int index) {
    if (const std::optional<int> place = IndexOf(position, index, Count() - 1)) Remove(*place);
}

SaveData ListVariables::GetSaveData() {
    DatabaseVariables::Container container;
    for (const VariablePtr& element : Elements()) {
        if (save && element->CanSave()) container.Add(*element);
    }
    return container;
}

void ListVariables::OnLoad(const SaveData& data) {
    if (!data || !save) return;
    const std::vector<Variable>& saved = data.As<DatabaseVariables::Container>().variables;
    // Its record is always empty, and would take away the authored elements that the reset has just put back.
    if (!Variable::CanSave(type)) return;
    for (int left = Count(); left > 0; --left) Remove(0);
    // Only a record of an older build, or one changed by hand, can hold more than a list may.
    int place = 0;
    for (const Variable& element : saved) {
        if (place == MOST_ELEMENTS) {
            Log::Warning(fmt::format("The saved list {} holds {} elements, and only the first {} are read back",
                                     Abridged(GetUniqueName()), saved.size(), place),
                         Path());
            break;
        }
        // The place advances only for an accepted element, so a refused one leaves no gap and does
        // not count towards the limit.
        if (VariableTable::SavedTypeFits(element, type, RecordName(data, *this))) Push(element.Get(), place++);
    }
}

void ListVariables::FirstFrame() {
    // Forced, so elements pushed before the first frame give way to the definitions.
    Initialize(true);
    if (save) JoinSavedGames();
}

void ListVariables::Describe(Fields& fields) {
    LocalVariables::Describe(fields);
    fields("save", save);
    fields("type", type);
    fields("iterator", iterator);
}

}  // namespace Tessera::Variables
