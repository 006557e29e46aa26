#pragma once

// What the stress tests read from the running scene.

#include "engine/Engine.h"
#include "ranch/MonsterClass.h"

#include <vector>

/// The layer of the running scene, if it is a `T`.
template <class T>
T* sceneLayer() {
    return engine::director().runningScene()->child<T>(engine::Node::kNoTag);
}

/// The creatures outside the team.
inline std::vector<const _MonsterData*> onMeadow(const MonsterClass& creatures) {
    std::vector<const _MonsterData*> list;
    for (const _MonsterData* node = creatures.m_pHead; node; node = node->m_pNext)
        list.push_back(node);
    return list;
}
