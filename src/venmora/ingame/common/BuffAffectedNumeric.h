#pragma once

#include "engine/reflect/Reflect.h"
#include "venmora/ingame/common/IBuffEffectorNumeric.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Venmora::Ingame {

// An authored number that systems change by adding and removing buffs. In content: the base value.
template <class T = void>
class BuffAffectedNumeric;

template <>
class BuffAffectedNumeric<> {};

template <class T>
class BuffAffectedNumeric : public BuffAffectedNumeric<> {
public:
    using Buff = IBuffEffectorNumeric<T>;

    BuffAffectedNumeric() = default;
    explicit BuffAffectedNumeric(T baseValue) : baseValue(baseValue) {}

    // The base value passed through every buff, worked out anew each time.
    T finalValue() const {
        T value = baseValue;
        for (const auto& buff : buffs) value = buff->Function(value);
        return value;
    }

    // By rising priority, then by age.
    const std::vector<std::shared_ptr<Buff>>& Buffs() const { return buffs; }

    // A buff that is added twice applies twice.
    void AddBuff(std::shared_ptr<Buff> buff) {
        const auto place = std::ranges::upper_bound(buffs, buff->Priority(), {}, &Buff::Priority);
        buffs.insert(place, std::move(buff));
    }

    // Takes that very buff out once; nothing when it is not there.
    void RemoveBuff(const std::shared_ptr<Buff>& buff) {
        if (const auto found = std::ranges::find(buffs, buff); found != buffs.end()) buffs.erase(found);
    }

    // Takes out every buff that matches.
    template <std::predicate<const Buff&> Match>
    void RemoveBuff(Match match) {
        std::erase_if(buffs, [&](const auto& buff) { return match(*buff); });
    }

    // Takes out every buff of that class.
    template <class Kind>
    void RemoveBuffs() {
        RemoveBuff([](const Buff& buff) { return dynamic_cast<const Kind*>(&buff) != nullptr; });
    }

    // Adds a new buff of that class in place of any that are there.
    template <class Kind, class... Args>
    void ReplaceBuff(Args... args) {
        RemoveBuffs<Kind>();
        AddBuff(std::make_shared<Kind>(args...));
    }

    T baseValue{};

    static constexpr std::string_view Shorthand = "baseValue";
    REFLECT(BuffAffectedNumeric, (), baseValue)

private:
    std::vector<std::shared_ptr<Buff>> buffs;
};

} // namespace Venmora::Ingame
