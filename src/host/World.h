#pragma once

#include "host/stores/PvpAttribute.h"

/// Scenes. A load happens on a later frame and closes every screen.
namespace drossmere::World {

enum class Scene { CITY, PVP };

void LoadLevelAsync_lua(Scene scene);

// The scene "FIGHTING", in the modes that screens load themselves. The host loads all others in
// answer to a request.

struct DefenceFormation {};

struct Sweep {
  int stageId = 0;
};

/// A teaching battle, and the guide that starts in it.
struct Teach {
  int stageId = 0;
  int guideId = 0;
};

void LoadLevelAsync_lua(DefenceFormation battle);
void LoadLevelAsync_lua(Sweep battle);
void LoadLevelAsync_lua(Teach battle);
/// A raid on a matched opponent.
void LoadLevelAsync_lua(const PvpTargetInfo& opponent);

/// Back to the player's own city.
void ReturnCity();
/// Leaves the login scene for the city.
void EnterWorld();

}  // namespace drossmere::World
