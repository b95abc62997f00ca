/*
 * Asks Windows for 1 ms timer resolution; each begin needs its matching end.
 */
#include "platform/tick_timer_period.h"

#include <windows.h>
#include <timeapi.h>

void BeginFineTimerPeriod() { timeBeginPeriod(1); }
void EndFineTimerPeriod() { timeEndPeriod(1); }
