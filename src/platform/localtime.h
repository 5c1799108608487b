// Local date and time of the machine.
#pragma once

struct LocalTimeParts {
    int year, month, day, hour, minute, second;
};

LocalTimeParts GetLocalTimeParts();
