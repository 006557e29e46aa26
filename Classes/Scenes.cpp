// The one place that knows all five scenes.

#include "battle/BattleScene.h"
#include "ranch/FarmScene.h"
#include "title/IntroScene.h"
#include "title/TitleScene.h"
#include "title/WmapScene.h"

// SceneCode::None and a value outside the enum both end at the null below, so check the result
// before use. The switch has no default, which lets compilers warn about a new code without a
// case.
engine::Ref<engine::Scene> createSceneFor(SceneCode code) {
    switch (code) {
    case SceneCode::Ranch:
        return FarmScene::createScene();
    case SceneCode::Battle:
        return BattleScene::createScene();
    case SceneCode::WorldMap:
        return WmapScene::createScene();
    case SceneCode::Intro:
        return IntroScene::createScene();
    case SceneCode::Title:
        return TitleScene::createScene();
    case SceneCode::None:
        break;
    }
    return nullptr;
}
