/*
 * Copies described fields between two objects by walking both with the same description. The
 * source's fields are collected first and then paired by position with the target's, so both walks
 * must give the same fields in the same order. Nested records go through the same steps on the
 * same stack.
 */
#include "platform/object/copying.h"

#include <vector>

#include "platform/object/fields.h"

namespace Platform {
namespace {

class Copier {
public:
    explicit Copier(const CopyMap& copies) : copies(copies) {}

    void CopyRecord(FieldRef from, FieldRef to) {
        // A nested record pushes its fields above these and removes them when done. With five
        // entries already present, this record's own begin at index 5.
        const std::size_t first = sources.size();
        ForEachField(from, [&](const Field& field) { sources.push_back(field.ref); });
        std::size_t next = first;
        // The position is an index because a nested record may reallocate the vector during this
        // visit.
        ForEachField(to, [&](const Field& field) { Copy(sources.at(next++), field.ref); });
        sources.resize(first);
    }

private:
    Object* CopyOf(Object* object) const {
        const auto found = copies.find(object);
        return found == copies.end() ? object : found->second;
    }

    void Copy(FieldRef from, FieldRef to) {
        const FieldType& type = *from.type;
        switch (type.kind) {
            case FieldKind::Unstored:
                if (type.assign) type.assign(to.address, from.address);
                break;
            case FieldKind::Reference: type.setTarget(to.address, CopyOf(type.getTarget(from.address))); break;
            case FieldKind::Value:
                type.assign(to.address, from.address);
                // The plain assignment brought the old reference along, so one to a copied object
                // is set again.
                if (const auto object = to.If<Value>()->IfRef<Object>()) to.Set(Ref<Object>(CopyOf(object.Get())));
                break;
            case FieldKind::List:
            case FieldKind::Optional:
            case FieldKind::Map:
                type.clear(to.address);
                for (std::size_t i = 0; i < type.count(from.address); ++i) {
                    void* element = type.append(to.address, type.keyAt ? type.keyAt(from.address, i) : "");
                    Copy({type.at(from.address, i), &type.element()}, {element, &type.element()});
                }
                break;
            case FieldKind::Record:
                // The source's hook runs before its fields are read, the target's only once all of
                // them are written.
                type.beforeStore(from.address);
                CopyRecord(from, to);
                type.afterLoad(to.address);
                break;
            default: type.assign(to.address, from.address);
        }
    }

    const CopyMap& copies;
    /// The fields of the records being copied from, the innermost record's last.
    std::vector<FieldRef> sources;
};

}  // namespace

// Starts below the hooks, so none is called for `from` and `to` themselves; Asset::Copy calls
// AfterLoad on its own.
void CopyFields(Object& from, Object& to, const CopyMap& copies) {
    Copier(copies).CopyRecord(FieldRef::To(from), FieldRef::To(to));
}

}  // namespace Platform
