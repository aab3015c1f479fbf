#pragma once

#include <string>

#include "ui/DialogTypeId.h"

namespace qiv {

class CDialog;

/// Asks whether to go to another window instead, as when copper or today's purchases have run out. "Recharge" closes
/// `from` and opens `to`; an answer given after `from` has closed only closes the question.
void offerWindow(CDialog& from, const std::string& question, DialogTypeId to, int a = 0);

}  // namespace qiv
