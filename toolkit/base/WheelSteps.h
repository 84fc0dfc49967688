// SPDX-License-Identifier: MIT
#pragma once

// Turns a wheel's angle deltas (QWheelEvent::angleDelta().y()) into whole
// notches of QWheelEvent::DefaultDeltasPerStep. A mouse wheel sends a notch
// an event; a high-resolution wheel or a touchpad sends fractions of one,
// which add up here until they make a notch. Turning the other way drops
// what was left over in the first direction: the first notch back counts in
// full, as the user feels it, instead of first paying back a partial notch
// turned the other way.
class WheelSteps
{
public:
    // Adds one event's delta; returns the whole notches it completes,
    // positive when turned away from the user.
    int add(int angleDelta);

    // Drops a partial notch, for when the wheel stops acting here (the focus
    // went elsewhere).
    void reset() { m_leftOver = 0; }

private:
    int m_leftOver = 0;
};
