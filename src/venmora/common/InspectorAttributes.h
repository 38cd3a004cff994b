#pragma once

// Markers that tell an authoring tool how to present a field. The running game ignores them.

#include "engine/reflect/Type.h"
#include "venmora/common/Namespaces.h"

#include <memory>

namespace Venmora::Common {

// Something that a list labels by a name of its own.
class IObjectName {
public:
    virtual ~IObjectName() = default;

    virtual std::string ObjectName() const = 0;
};

// Decides whether a field of the object is shown.
class ARestrictViewPredicate {
public:
    virtual ~ARestrictViewPredicate() = default;

    virtual bool Check(Instance object) const = 0;
};

// The predicate that shows a field while a switch of its object is on:
//
//     using CheckRestrict = RestrictViewWhen<&HarvesterComponent::directlyHarvestable>;
template <auto Switch>
class RestrictViewWhen : public ARestrictViewPredicate {
public:
    bool Check(Instance object) const override { return IsOn(object, Switch); }

private:
    template <class Owner>
    static bool IsOn(Instance object, bool Owner::* flag) {
        const Owner* owner = object.As<Owner>();
        return owner && owner->*flag;
    }
};

// Shows the field, indented, only while the predicate accepts the object.
struct RestrictViewAttribute {
    template <std::derived_from<ARestrictViewPredicate> Predicate>
    static RestrictViewAttribute Of(float xOffset = 20) {
        return {std::make_unique<Predicate>(), xOffset};
    }

    std::unique_ptr<ARestrictViewPredicate> predicate;
    float xOffset;
};

// A button that calls a listed member function of the object.
struct ButtonAttribute {
    std::string label;
    std::string method;
};

// The field accepts only objects that carry such a component.
struct ComponentRestrictionAttribute {
    TypeId type;
};

// A message above the field.
struct HelpBoxAttribute {
    static constexpr int INFO = 1;
    static constexpr int WARNING = 2;
    static constexpr int ERROR = 3;

    int type = INFO;
    int height = 40;
    std::string message = "This is a test text.";
};

// Labels a list's elements by their class.
struct ElementNameByClassAttribute {};

// Labels a list's elements by their IObjectName.
struct ObjectNameAttribute {};

struct ReadOnlyAttribute {};

} // namespace Venmora::Common
