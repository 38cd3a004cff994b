#include "engine/render/Sprite.h"

#include "engine/base/Error.h"
#include "engine/platform/Files.h"
#include "engine/render/GpuTexture.h"

#include <pugixml.hpp>

#include <iterator>
#include <sstream>

namespace Engine {
namespace {

// A small drawing is rasterised at least this large, so that it stays crisp when it is shown larger than it states.
constexpr int LeastRasterSide = 256;

std::vector<float> NumbersIn(const pugi::xml_attribute& attribute) {
    std::istringstream text(attribute.value());
    return {std::istream_iterator<float>(text), {}};
}

} // namespace

void Sprite::LoadFile(const std::filesystem::path& path) {
    if (path.extension() == ".svg")
        LoadDrawing(ReadFile(path));
    else
        SetImage(Image::LoadPng(path));
}

void Sprite::LoadDrawing(std::string text) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed)
        Fail("{} at byte {}", parsed.description(), parsed.offset);
    const pugi::xml_node root = document.child("svg");

    const std::vector<float> viewBox = NumbersIn(root.attribute("viewBox"));
    const Vector2 fallback = viewBox.size() == 4 ? Vector2(viewBox[2], viewBox[3]) : Vector2();
    size = glm::ceil(Vector2(root.attribute("width").as_float(fallback.x), root.attribute("height").as_float(fallback.y)));
    if (size.x < 1 || size.y < 1) Fail("expected an <svg> with a width and a height");

    const std::vector<float> edges = NumbersIn(root.attribute("data-border"));
    if (edges.size() == 1)
        border = Vector4(edges[0]);
    else if (edges.size() == 4)
        border = {edges[0], edges[1], edges[2], edges[3]};
    else if (root.attribute("data-border"))
        Fail("data-border: expected one number or four");
    drawing = std::move(text);
}

std::shared_ptr<GpuTexture> Sprite::Upload() const {
    if (drawing.empty()) return std::make_shared<GpuTexture>(pixels, GpuTexture::Mipmaps::Yes);
    Vector2Int rasterSize = size;
    while (std::max(rasterSize.x, rasterSize.y) < LeastRasterSide) rasterSize *= 2;
    return std::make_shared<GpuTexture>(Image::FromSvg(drawing, rasterSize), GpuTexture::Mipmaps::Yes);
}

} // namespace Engine
