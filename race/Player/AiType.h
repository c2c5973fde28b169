#pragma once
// How a computer racer is meant to race (a scene setting of each racer).
enum class AiType : int { Competitive = 0, Dumb = 1 };
