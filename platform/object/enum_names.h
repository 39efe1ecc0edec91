#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Names are found for the values between these two. Specialise them for an enumeration that goes further.
template <class Enum>
inline constexpr int SMALLEST_ENUM_VALUE = 0;
template <class Enum>
inline constexpr int LARGEST_ENUM_VALUE = 63;
/// Specialise it for an enumeration whose values are bits, so that any number made of its bits is read.
template <class Enum>
inline constexpr bool ENUM_IS_BIT_SET = false;

/// The names of an `enum class`, taken from the compiler, so that nobody has to list them twice.
class EnumNames {
public:
    template <class Enum>
    static const EnumNames& Of() {
        constexpr int FIRST = SMALLEST_ENUM_VALUE<Enum>;
        static const EnumNames names(
            FIRST, ENUM_IS_BIT_SET<Enum>, []<int... Steps>(std::integer_sequence<int, Steps...>) {
                return Spell<static_cast<Enum>(FIRST + Steps)...>();
            }(std::make_integer_sequence<int, LARGEST_ENUM_VALUE<Enum> - FIRST + 1>()));
        return names;
    }

    std::optional<int> Find(std::string_view name) const;
    /// Whether `number` is one of the values: one with a name, or for a bit set, one made of their bits.
    bool Has(int number) const;
    /// Empty for a number without a name.
    std::string_view NameOf(int number) const;
    /// "World, Self"; a long list is cut short.
    std::string List() const;
    /// What a field of this type takes: "one of World, Self", and for a bit set, the numbers made of their bits.
    std::string Expected() const;

private:
    unsigned Bits() const;

    template <auto... Values>
    static const char* Spell() {
        return __PRETTY_FUNCTION__;
    }

    EnumNames(int first, bool isBitSet, std::string_view spelling);

    /// The number that the first name stands for.
    int first;
    bool isBitSet;
    std::vector<std::string_view> names;
};

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumNames::Of<Enum>().NameOf(int(value));
}

/// Its name, or its number when it has none.
template <class Enum>
std::string EnumText(Enum value) {
    return EnumName(value).empty() ? std::to_string(int(value)) : std::string(EnumName(value));
}

}  // namespace Platform
