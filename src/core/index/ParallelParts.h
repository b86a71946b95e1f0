#pragma once

#include <functional>

// The number of parts worth splitting work into on this machine: one per core.
int CoreCount();

// Runs work(0, worker), work(1, worker) ... work(parts - 1, worker), spread over the calling
// thread and the thread pool, and returns when every part has finished. The calling thread
// takes parts too, so the work completes even when the pool is busy. `worker`, below
// CoreCount(), tells the threads apart: no two parts with the same worker run at once, so
// state kept per worker needs no lock. An exception thrown by a part is rethrown here once
// all parts have stopped (the first one, when several throw).
void RunParts(int parts, const std::function<void(int part, int worker)> &work);
