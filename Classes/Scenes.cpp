// The one place that knows all five scenes.

#include "ui/SceneFrame.h"

engine::Ref<engine::Scene> createSceneFor(SceneCode code) {
    switch (code) {
    case SceneCode::Ranch:
        break;

    case SceneCode::Battle:
        break;

    case SceneCode::WorldMap:
    case SceneCode::Intro:
    case SceneCode::Title:
        break;

    case SceneCode::None:
        break;
    }
    setGlviewType(GlviewType::FixedWidth);
    return std::make_shared<engine::Scene>();
}
