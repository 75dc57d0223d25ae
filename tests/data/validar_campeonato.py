#!/usr/bin/python3
"""Validates championship JSON files against docs/campeonato.schema.json:
validar_campeonato.py SCHEMA FILE...

Also checks that the schema is a valid draft 2020-12 schema and that it rejects a record time out of
range, a stage label that is not E<n> and a missing field, so a schema that accepts anything fails.
"""
import copy
import json
import sys

from jsonschema import Draft202012Validator


def main():
    if len(sys.argv) < 3:
        print("uso: validar_campeonato.py ESQUEMA ARQUIVO.json...", file=sys.stderr)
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
        if primeiro is None and documento["classes"] and documento["recordes"]["geral"]:
            primeiro = documento

    if primeiro is None:
        print("nenhum documento com classes e recordes para conferir o esquema")
        return 1
    estragados = []
    tempo = copy.deepcopy(primeiro)
    tempo["recordes"]["geral"]["tempo"] = 60.0
    estragados.append(("recorde de 60 s", tempo))
    etapa = copy.deepcopy(primeiro)
    etapa["classes"][0]["classificacao"][0]["etapas"][0]["etapa"] = "1"
    estragados.append(("etapa sem E", etapa))
    sem_campo = copy.deepcopy(primeiro)
    del sem_campo["recordes"]["pilotos"]
    estragados.append(("sem recordes.pilotos", sem_campo))
    for nome, documento in estragados:
        if validador.is_valid(documento):
            print(f"o esquema aceitou um documento errado ({nome})")
            falhas += 1
    print(f"{len(sys.argv) - 2} documentos conferidos, {falhas} com erros")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
