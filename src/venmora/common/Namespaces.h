#pragma once

// The framework's namespaces. They show in the type names of the save file; in code, each layer sees the names of the
// layers below it without qualification.

namespace Engine {}

namespace Venmora {

namespace Common {}
namespace Core {}
namespace ECS {}
namespace Window {}
namespace Debugger {}
namespace Ingame {}
namespace OutGame::Item {}

using namespace Engine;
using namespace Common;
using namespace Core;
using namespace ECS;
using namespace Window;
using namespace Debugger;
using namespace Ingame;
using namespace OutGame;
using namespace OutGame::Item;

} // namespace Venmora

namespace Borvale {

using namespace Venmora;

} // namespace Borvale
