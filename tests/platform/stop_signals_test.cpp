// A stop signal ends the run at its next read, write or wait, once; the
// break guard keeps the interrupt key out meanwhile and gives it back.
#include "platform/stop_signals.h"

#include <signal.h>

#include <gtest/gtest.h>

#include "platform/break_guard.h"
#include "platform/clock.h"
#include "platform/run_exit.h"

namespace zet {
namespace {

TEST(StopSignalsTest, TheInterruptKeyIsNotedOutsideTheBreakGuardAndEndsTheRunOnce) {
  CatchStopSignals();
  {
    BreakGuarded guard;
    ::raise(SIGINT);
    EXPECT_NO_THROW(WaitMilliseconds(1)) << "ignored while guarded";
  }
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
