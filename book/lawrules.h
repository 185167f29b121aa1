#pragma once
// The rules of the working-time check, each a function over one employee's book that hands its
// findings to the sink (see book/lawcheck.h). lawRules() lists them with their texts.
#include "book/lawcheck.h"

namespace book::lawrules {

void weeklyOvertime(const EmployeeBook& book, int rule, const FindingSink& sink);
void yearlyOvertime(const EmployeeBook& book, int rule, const FindingSink& sink);
void nightWork(const EmployeeBook& book, int rule, const FindingSink& sink);
void dailyRest(const EmployeeBook& book, int rule, const FindingSink& sink);
void weeklyRest(const EmployeeBook& book, int rule, const FindingSink& sink);
void missingEntry(const EmployeeBook& book, int rule, const FindingSink& sink);
void workOnAbsence(const EmployeeBook& book, int rule, const FindingSink& sink);
void hoursAgainstSpan(const EmployeeBook& book, int rule, const FindingSink& sink);
void nightBookedAsRegular(const EmployeeBook& book, int rule, const FindingSink& sink);

// The minutes of a span that lie within the night of the limits, on any night it touches.
long long nightMinutesOf(int arrival, int span, const WorkLimits& limits);

} // namespace book::lawrules
