/*
 * Registers itself as the scene's instance on creation, then on start totals the stored stars into
 * a label.
 */
#include "meta/ButtonStars.h"

#include <string>

#include "core/UtilsLocal.h"
#include "engine/Store.h"
#include "engine/ui/UiText.h"

void ButtonStars::OnCreate() { Claim(this); }

void ButtonStars::OnStart() { LoadStars(); }

void ButtonStars::LoadStars() {
    const int last = qe::Store::GetInt(UtilsLocal::LEVELLAST);
    // A stored 4 sums levels 1 to 3.
    for (int i = 1; i < last; ++i) numberStar += qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::STAR_LEVEL, i));
    if (qe::UiText* text = txtStars.Get()) text->text = std::to_string(numberStar);
}
