// The same bad race files given to the web module and to the native exporter: the refusal, its
// reason and every phase message are the same text, because both load through the core's event
// pipeline.
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');
const { RAIZ, BIN, EXEMPLOS, GeradorRelatorio, pastaTemporaria } = require('./comum.js');

const TEMP = pastaTemporaria('gr-recusas-evento-');
// One byte more than a race file may have: written sparse, so that nothing is written.
const ENORME = 256 * 1024 * 1024 + 1;
let g;

before(async () => {
  g = await GeradorRelatorio();
  const etapa = fs.readFileSync(path.join(EXEMPLOS, 'etapa.ini'));
  fs.writeFileSync(path.join(TEMP, 'vazio.ini'), '');
  fs.writeFileSync(path.join(TEMP, 'texto.ini'), 'Resultados da noite: Ana venceu.\n');
  fs.copyFileSync(path.join(RAIZ, 'docs/janela.png'), path.join(TEMP, 'imagem.ini'));
  fs.writeFileSync(path.join(TEMP, 'etapa.txt'), etapa);
  fs.writeFileSync(path.join(TEMP, 'media.ini'),
    Buffer.from(etapa.toString('latin1').replace('3=27,8', '3=25.5'), 'latin1'));
  fs.copyFileSync(path.join(RAIZ, 'tests/apps/ui/data/fases_erradas.ini'), path.join(TEMP, 'fases.ini'));
  for (const nome of ['enorme.ini', 'enorme.txt']) {
    fs.closeSync(fs.openSync(path.join(TEMP, nome), 'w'));
    fs.truncateSync(path.join(TEMP, nome), ENORME);
  }
});

// What the exporter says, run in the files' folder so that it names them as the page does.
function doExportador(nome) {
  const r = spawnSync(path.join(BIN, 'gerador-relatorio-cli'), ['exportar', nome, '--saida', path.join(TEMP, 'saida')],
    { cwd: TEMP, encoding: 'utf8' });
  return { status: r.status, linhas: r.stderr.split('\n').filter((linha) => linha !== '') };
}

// What the page has to show for the same file: the refusal and its reason, or each phase message.
function doModulo(nome) {
  // The big file as the page would hold it: its length, zeros the module is never to copy.
  const bytes = fs.statSync(path.join(TEMP, nome)).size === ENORME
    ? new Uint8Array(ENORME) : new Uint8Array(fs.readFileSync(path.join(TEMP, nome)));
  const carga = g.carregar(bytes, nome);
  if (carga.estado !== 'carregado') {
    return { status: 2, linhas: [carga.erro, `${nome}: ${carga.motivo}`] };
  }
  return { status: 0, linhas: carga.avisos.map((aviso) => `Aviso: ${aviso}`) };
}

// [case, file, a part of the exporter's message to make sure the case is the one meant].
const CASOS = [
  ['grande demais', 'enorme.ini', 'enorme.ini: o arquivo passa de 256 MB'],
  ['grande demais e sem .ini', 'enorme.txt', 'enorme.txt: a extensão não é .ini'],
  ['vazio', 'vazio.ini', 'vazio.ini: não é um arquivo de corrida válido'],
  ['texto que não é INI', 'texto.ini', 'texto.ini: não é um arquivo de corrida válido'],
  ['uma imagem', 'imagem.ini', 'imagem.ini: não é um arquivo de corrida válido'],
  ['extensão que não é .ini', 'etapa.txt', 'etapa.txt: a extensão não é .ini'],
  ['média com ponto', 'media.ini', 'use vírgula como separador decimal'],
  ['mensagens de fase', 'fases.ini', 'Aviso: Distribução de pilotos inválida!!!'],
];

for (const [caso, nome, trecho] of CASOS) {
  test(`evento recusado ou avisado como no exportador: ${caso}`, () => {
    const exportador = doExportador(nome);
    assert.deepEqual(doModulo(nome), exportador);
    assert.ok(exportador.linhas.some((linha) => linha.includes(trecho)), exportador.linhas.join('\n'));
  });
}
