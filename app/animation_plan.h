#pragma once

#include <QString>

#include <cstddef>
#include <vector>

#include "geometry/matrix.h"
#include "history/history.h"

// What an animation of the history shows, frame by frame: each state held for
// a second, and between two states the step's motion as the window plays it
// (the step's road, eased in and out over the window's half second), a frame
// every 40 ms. Each frame's caption is its step's words.

inline constexpr int MotionFrameMs = 40;
inline constexpr int StateFrameMs = 1000;
// The most states an animation of the whole protocol holds.
inline constexpr std::size_t MostAnimatedStates = 300;

struct TAnimationFrame {
    TMatrix Matrix;           // the red figure's
    std::size_t Caption = 0;  // into TAnimationPlan::Captions
    int DelayMs = 0;
    bool State = false;  // a state's own picture, not a frame of a motion
};

struct TAnimationPlan {
    std::vector<TAnimationFrame> Frames;
    std::vector<QString> Captions;
};

// The frames from state first to state last (first ≤ last ≤ the history's
// last state): state first, then for every later state its step's motion and
// the state. A step whose road does not move goes to its state at once.
TAnimationPlan PlanAnimation(const THistory& history, std::size_t first, std::size_t last);

// The times along a step's road of its motion frames: the window's easing at
// 40, 80, … ms of its half second, before the end.
std::vector<double> MotionFrameTimes();
