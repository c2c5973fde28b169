#pragma once
// The park camera rig's enumerations.

// The views of the character, their focus variants, and the cameras that fly to targets.
enum class CameraViewType {
    Forward = 0,
    Right = 1,
    Left = 2,
    ForwardFocus = 3,
    RightFocus = 4,
    LeftFocus = 5,
    Transition = 6
};

// How an orbit's top and bottom ring radii follow its middle one.
enum class RigRadiusAdjustType { None = 0, AutoAdjust = 1, AllSame = 2 };

// A straight or a bent path between an orbit's rings.
enum class HeightCurveType { Straight = 0, Curved = 1 };

// A focus flight takes a fixed time, or a time per unit of distance.
enum class TransitionTimeType { ConstantTime = 0, DistanceBasedTime = 1 };
