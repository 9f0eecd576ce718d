// A stop signal ends the run at its next read, write or wait, once.
#include "platform/stop_signals.h"

#include <signal.h>

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/run_exit.h"

namespace zet {
namespace {

TEST(StopSignalsTest, TheInterruptKeyIsNotedAndEndsTheRunOnce) {
  CatchStopSignals();
  ::raise(SIGINT);
  try {
    WaitMilliseconds(1);
    FAIL() << "the run went on";
  } catch (const RunExit& exit) {
    EXPECT_EQ(exit.code, 130);
    EXPECT_EQ(exit.signal, SIGINT);
    EXPECT_FALSE(exit.runTimeError);
  }
  EXPECT_NO_THROW(WaitMilliseconds(1)) << "the exit path is not stopped again";
  EXPECT_EQ(SignalName(SIGTERM), "SIGTERM");
  EXPECT_EQ(SignalName(SIGHUP), "SIGHUP");
}

}  // namespace
}  // namespace zet
