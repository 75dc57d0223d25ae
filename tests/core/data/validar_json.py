#!/usr/bin/python3
"""Validates event JSON files against docs/dados.schema.json: validar_json.py SCHEMA FILE...

Also checks that the schema is a valid draft 2020-12 schema and that it rejects a document with a
time out of range and one with a missing field, so a schema that accepts anything fails here.
"""
import copy
import sys

from validar_esquema import validar_esquema


def estragar(primeiro):
    tempo = copy.deepcopy(primeiro)
    tempo["corridas"][0]["pilotos"][0]["fendas"][0]["melhor"] = 60.0
    sem_campo = copy.deepcopy(primeiro)
    del sem_campo["visoes"]
    return [("tempo de 60 s", tempo), ("sem visoes", sem_campo)]


if __name__ == "__main__":
    sys.exit(validar_esquema(sys.argv, "com uma corrida",
                             lambda d: d["corridas"] and d["corridas"][0]["pilotos"], estragar))
