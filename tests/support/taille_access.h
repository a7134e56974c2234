#pragma once

#include "forms/questionnaire/taille.h"

// The questionnaire's own variables, which no other window reaches: read here, for tests only.
struct TailleFormTestAccess
{
    static app::Integer RéponseTaille(const TailleForm& taille) { return taille.RéponseTaille; }
    static app::Integer coquetterie(const TailleForm& taille) { return taille.coquetterie; }
};
