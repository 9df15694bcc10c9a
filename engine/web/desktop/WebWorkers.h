#pragma once
// The threads that run web transfers, shared by every world of the process. The main thread never
// waits for them and never wakes them: it hands work over with a lock it only tries to take
// (work it could not hand over waits for the next try, at the latest the next frame's Flush), and
// idle workers look for work every few milliseconds, and after a quiet second every 50 ms. On a loaded machine a
// blocked lock or a wake-up can cost the waker milliseconds, a whole frame's budget. A worker that takes the last idle
// place starts another before it begins, so a transfer hanging in a name lookup never keeps the next one waiting (up to
// a fixed number of threads; past it work waits), and no thread is made or joined on the main thread during frames.
// Idle workers beyond a few end after a minute; when the last web service ends, every worker ends (briefly waited for,
// so that a process can fork without threads afterwards), except one stuck in a name lookup, which ends by itself.
#include <chrono>
#include <functional>

namespace Engine::Web {

// Each world's web service runs a few transfers at once (TransferSlots.h); this bounds the whole
// process, also while an ended world's stopped transfers wind down beside a new world's, and
// while workers that have just ended a transfer are on their way back to idle.
inline constexpr int kMostBackgroundThreads = 16;

// Main thread only.
void RunInBackground(std::function<void()> job);
// Hands over work that RunInBackground could not; the web service calls it every frame.
void FlushBackgroundWork();
// A web service begins (starting a worker unless one is idle: one left by an ended world may be
// stuck in a lookup) or ends; outside any frame.
void StartBackgroundWorkers();
void StopBackgroundWorkers();
// Worker threads alive now (any thread).
int BackgroundThreadCount();
// Until no worker is left, or longest has passed; whether none is (not during frames).
bool AwaitBackgroundThreadsEnded(std::chrono::milliseconds longest);

}  // namespace Engine::Web
