#!/usr/bin/python3
"""Validates championship JSON files against docs/campeonato.schema.json:
validar_campeonato.py SCHEMA FILE...

Also checks that the schema is a valid draft 2020-12 schema and that it rejects a record time out of
range, a stage label that is not E<n> and a missing field, so a schema that accepts anything fails.
"""
import copy
import sys

from validar_esquema import validar_esquema


def estragar(primeiro):
    tempo = copy.deepcopy(primeiro)
    tempo["recordes"]["geral"]["tempo"] = 60.0
    etapa = copy.deepcopy(primeiro)
    etapa["classes"][0]["classificacao"][0]["etapas"][0]["etapa"] = "1"
    sem_campo = copy.deepcopy(primeiro)
    del sem_campo["recordes"]["pilotos"]
    return [("recorde de 60 s", tempo), ("etapa sem E", etapa), ("sem recordes.pilotos", sem_campo)]


if __name__ == "__main__":
    sys.exit(validar_esquema(sys.argv, "com classes e recordes",
                             lambda d: d["classes"] and d["recordes"]["geral"], estragar))
