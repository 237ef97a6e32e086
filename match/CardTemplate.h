// The card template "Card": the body, face, rank text, suit sprites, back and shadow of a card
// at fixed child indices, and the animation triggers that flip, enlarge and highlight it.
#pragma once

namespace engine {
class Animator;
class Resources;
class SceneObject;
}  // namespace engine

namespace match {

inline constexpr const char* kCardTemplate = "Card";

// Seconds of the slow flip, the grow and shrink while held, and each half of the count pulse.
inline constexpr float kFlipSeconds = 0.35f;
inline constexpr float kHoldScaleSeconds = 0.08f;
inline constexpr float kHeldScale = 1.12f;
inline constexpr float kCountPulseSeconds = 0.16f;
inline constexpr float kCountScale = 1.1f;

// True when a body turned by this many degrees about the vertical axis shows its face.
bool FacesViewer(float turnDegrees);

// Registers the prefab "Card" with the resources.
void RegisterCardTemplate(engine::Resources& resources);

}  // namespace match
