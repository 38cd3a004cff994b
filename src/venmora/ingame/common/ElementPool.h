#pragma once

#include "engine/scene/Template.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Ingame {

// The idle element that was pooled last, or else a new copy of the template under that parent.
template <class T>
T& TakeFromPool(std::vector<Ref<T>>& pool, const Template<T>& source, Transform* parent) {
    if (pool.empty()) return Instantiate(source, parent);
    const Ref<T> element = std::move(pool.back());
    pool.pop_back();
    return *element;
}

// Deactivates the element's object and pools it.
template <class T>
void ReturnToPool(std::vector<Ref<T>>& pool, T& element) {
    element.gameObject->SetActive(false);
    pool.emplace_back(element);
}

} // namespace Venmora::Ingame
