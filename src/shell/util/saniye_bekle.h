#pragma once

#include <QTime>
#include <functional>

// SaniyeBekle (numbers_text_dates.h) on a given clock (the current time) and sleep
// (milliseconds), so that what it waits can be checked without waiting.
void SaniyeBekle(int Saniye, const std::function<QTime()>& Saat,
                 const std::function<void(int)>& Uyu);
