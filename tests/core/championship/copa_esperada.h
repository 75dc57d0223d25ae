// The spreadsheet of the Copa season (tests/core/championship/data/temporada), worked out by hand: one
// discard, one point for the fastest lap of a stage. Both the core's test and the exporter's
// compare with it.
#pragma once

inline constexpr const char* Csv_Copa_Esperado =
    "\xEF\xBB\xBFPosição;Piloto;Total;E1;E2;E3;Descartes;Desempate\r\n"
    "1;Ana Paula;46;25;;21;E2;\"empatado com Bruno; o Rápido em 46 pontos; à frente pelo resultado na "
    "última etapa (2º contra 5º)\"\r\n"
    "2;\"Bruno; o Rápido\";46;21;25;11;E3;\"empatado com Ana Paula em 46 pontos; atrás pelo resultado "
    "na última etapa (5º contra 2º)\"\r\n"
    "3;\"Carla \"\"Turbo\"\"\";42;16;17;25;E1;\r\n"
    "4;Davi & Cia;26;13;13;13;E1;\r\n"
    "5;Fábio;22;11;11;;E3;\r\n"
    "6;Édson Müller;21;;21;;E1;\r\n"
    "7;Fabio;16;;;16;E1;\r\n";
