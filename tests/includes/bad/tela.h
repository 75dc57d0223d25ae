// A front-end file that reaches into another front end and into a core folder it does not declare.
#pragma once

#include "cli/exportacao.h"
#include "race/modelo.h"
#include "report/pagina.h"
