#pragma once

/// The runner's values that outlive a road scene.
namespace vornly::runner::GameData {

inline bool Sound_state = true;
inline bool Music_state = true;
/// Coins that a continue costs.
inline int Coin_relive = 50;
inline int isShowMoreAppPanel = 0;
/// Restarts of a road scene in this process.
inline int restartGameNum = 0;

}  // namespace vornly::runner::GameData
