#include "borvale/flow/BorvaleGame.h"

#include "venmora/common/Register.h"

namespace Borvale {
namespace {

// Every folder's types, from the bottom layer up.
void RegisterTypes(Engine::TypeRegistry& types) {
    Venmora::RegisterCommonTypes(types);
}

} // namespace

Engine::Game MakeGame() {
    return {.version = BORVALE_VERSION, .registerTypes = RegisterTypes};
}

} // namespace Borvale
