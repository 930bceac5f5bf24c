// A sensible player who plays by touch alone: buys, places, merges, fights the boss, and dismisses what pops up.
#pragma once

namespace spire {

class Script;

// Plays until the highest stage reached is `stage`. Throws a `Failure` that says where it got stuck.
void PlayUntil(Script& script, int stage);
// Plays the running elite stage to its end, until the elite map shows again.
void PlayEliteStage(Script& script);

} // namespace spire
