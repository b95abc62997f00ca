// The system timer's granularity while the tick timer runs. Windows wakes
// sleeping threads in steps of about 15.6 ms unless a program asks for 1 ms,
// which would run the game at two-thirds of its speed; elsewhere sleeps are
// fine-grained already and these do nothing.
#pragma once

void BeginFineTimerPeriod();
void EndFineTimerPeriod();
