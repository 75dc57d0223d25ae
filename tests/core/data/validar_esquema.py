"""What the schema checks share: validar_esquema(argv, procurado, escolher, estragar).

Reads the schema (argv[1]) and checks it is a valid draft 2020-12 schema, validates each document
(argv[2:]), then spoils copies of the first document `escolher` accepts with `estragar` (a list of
(name, spoiled copy)) and fails when the schema accepts any of them, so a schema that accepts
anything fails here. Gives the exit code.
"""
import json
import os
import sys

from jsonschema import Draft202012Validator


def validar_esquema(argv, procurado, escolher, estragar):
    if len(argv) < 3:
        print(f"uso: {os.path.basename(argv[0])} ESQUEMA ARQUIVO.json...", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        esquema = json.load(f)
    Draft202012Validator.check_schema(esquema)
    validador = Draft202012Validator(esquema)
    falhas = 0
    primeiro = None
    for caminho in argv[2:]:
        with open(caminho, encoding="utf-8") as f:
            documento = json.load(f)
        erros = sorted(validador.iter_errors(documento), key=lambda e: list(e.path))
        for erro in erros:
            print(f"{caminho}: {'/'.join(map(str, erro.path))}: {erro.message}")
        falhas += bool(erros)
        if primeiro is None and escolher(documento):
            primeiro = documento

    if primeiro is None:
        print(f"nenhum documento {procurado} para conferir o esquema")
        return 1
    for nome, documento in estragar(primeiro):
        if validador.is_valid(documento):
            print(f"o esquema aceitou um documento errado ({nome})")
            falhas += 1
    print(f"{len(argv) - 2} documentos conferidos, {falhas} com erros")
    return 1 if falhas else 0
