/*
 * Pastes a test's children into a canvas template, hands that to the harness as a file, and
 * instantiates it once the application runs, so that elements can be found by path and measured.
 */
#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

namespace Engine {

// An overlay canvas with the given children on a 540 x 960 screen, where a unit is half a pixel.
struct UIFixture : Harness {
    // Needs options.start left true: the template is loaded and a frame run right here.
    explicit UIFixture(const std::string& children, Options options = {})
        : Harness(WithCanvas(children, std::move(options))), canvas(Instantiate(Assets::LoadTemplate("Tested"))) {
        Step();
    }

    GameObject& operator[](std::string_view path) const { return *Ref(canvas.Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return (*this)[path].RequireComponent<T>();
    }
    Rect Area(std::string_view path) const { return Get<RectTransform>(path).ScreenRect(); }

    static Options WithCanvas(const std::string& children, Options options) {
        // Children come without their outer braces. A Tested.json among the test's own files is
        // replaced.
        options.files["Tested.json"] = R"({"include": "templates/ui/Canvas", "children": {)" + children + "}}";
        return options;
    }

    GameObject& canvas;
};

inline auto IsArea(Vector2 min, Vector2 max) {
    return testing::AllOf(testing::Field(&Rect::min, IsNear(min, 0.01f)),
                          testing::Field(&Rect::max, IsNear(max, 0.01f)));
}

} // namespace Engine
