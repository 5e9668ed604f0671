// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Real-time scheduling for a thread that renders sound, asked for the way desktop audio
// programs ask for it: a bound on the real-time CPU time first (RLIMIT_RTTIME, which the kernel
// enforces and RealtimeKit requires), then SCHED_FIFO straight from the kernel where the user
// may have it, else through RealtimeKit on the system bus. Where both refuse, the thread runs
// as before and nothing is said: the sound still plays, only less safely under load.

#include <functional>

// The priority asked for: above every normal thread, below the sound server's own (PipeWire's
// run at 83 to 88) and within RealtimeKit's usual ceiling of 20.
inline constexpr int RealTimePriority = 10;

// Makes the calling thread real-time if the system allows it; true when it now is.
bool AskRealTimePriority();

// Asks RealtimeKit on the system bus to make the calling thread real-time at `priority` (or
// RealtimeKit's ceiling, where that is lower); true when it did. Needs the application object
// (without one it asks nothing); waits at most half a second for each answer.
bool AskRealtimeKit(int priority);

// The two ways of asking, in turn: `direct` (the kernel) first, `broker` (RealtimeKit) where
// the kernel refuses; each answers whether it succeeded. AskRealTimePriority asks with the
// real ones.
bool AskRealTimePriority(const std::function<bool(int)>& direct,
                         const std::function<bool(int)>& broker);
