/*
 * Converts the current time to calendar numbers; tm_year counts from 1900 and tm_mon from 0, hence
 * the offsets.
 */
#include "platform/localtime.h"

#include <ctime>

LocalTimeParts GetLocalTimeParts() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return LocalTimeParts{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}
