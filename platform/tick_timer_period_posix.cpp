/*
 * Supplies empty begin and end calls, so callers need no platform check.
 */
#include "platform/tick_timer_period.h"

void BeginFineTimerPeriod() {}
void EndFineTimerPeriod() {}
