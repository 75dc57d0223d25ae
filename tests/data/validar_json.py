#!/usr/bin/python3
"""Validates event JSON files against docs/dados.schema.json: validar_json.py SCHEMA FILE...

Also checks that the schema is a valid draft 2020-12 schema and that it rejects a document with a
time out of range and one with a missing field, so a schema that accepts anything fails here.
"""
import copy
import json
import sys

from jsonschema import Draft202012Validator


def main():
    if len(sys.argv) < 3:
        print("uso: validar_json.py ESQUEMA ARQUIVO.json...", file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        esquema = json.load(f)
    Draft202012Validator.check_schema(esquema)
    validador = Draft202012Validator(esquema)
    falhas = 0
    primeiro = None
    for caminho in sys.argv[2:]:
        with open(caminho, encoding="utf-8") as f:
            documento = json.load(f)
        erros = sorted(validador.iter_errors(documento), key=lambda e: list(e.path))
        for erro in erros:
            print(f"{caminho}: {'/'.join(map(str, erro.path))}: {erro.message}")
        falhas += bool(erros)
        if primeiro is None and documento["corridas"] and documento["corridas"][0]["pilotos"]:
            primeiro = documento

    if primeiro is None:
        print("nenhum documento com uma corrida para conferir o esquema")
        return 1
    estragados = []
    tempo = copy.deepcopy(primeiro)
    tempo["corridas"][0]["pilotos"][0]["fendas"][0]["melhor"] = 60.0
    estragados.append(("tempo de 60 s", tempo))
    sem_campo = copy.deepcopy(primeiro)
    del sem_campo["visoes"]
    estragados.append(("sem visoes", sem_campo))
    for nome, documento in estragados:
        if validador.is_valid(documento):
            print(f"o esquema aceitou um documento errado ({nome})")
            falhas += 1
    print(f"{len(sys.argv) - 2} documentos conferidos, {falhas} com erros")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
