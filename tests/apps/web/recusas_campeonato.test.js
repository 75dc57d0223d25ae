// The same bad seasons given to the web module and to the native exporter: every refusal and every
// warning is the same text, because both call the core's one season pipeline.
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');
const { RAIZ, BIN, EXEMPLOS, GeradorRelatorio, pastaTemporaria } = require('./comum.js');

const TEMP = pastaTemporaria('gr-recusas-');
const TEMPORADA = path.join(RAIZ, 'tests/core/championship/data/temporada');
const ENORME = 256 * 1024 * 1024 + 1;
let g;

before(async () => {
  g = await GeradorRelatorio();
  for (const nome of ['etapa1', 'etapa2', 'etapa3', 'quebrada']) {
    fs.copyFileSync(path.join(TEMPORADA, `${nome}.ini`), path.join(TEMP, `${nome}.ini`));
  }
  fs.copyFileSync(path.join(TEMPORADA, 'etapa1.ini'), path.join(TEMP, 'copia.ini'));
  fs.writeFileSync(path.join(TEMP, 'media.ini'), Buffer.from(fs.readFileSync(path.join(EXEMPLOS, 'etapa.ini'))
    .toString('latin1').replace('3=27,8', '3=25.5'), 'latin1'));
  fs.copyFileSync(path.join(RAIZ, 'tests/apps/ui/data/fases_erradas.ini'), path.join(TEMP, 'fases.ini'));
  fs.writeFileSync(path.join(TEMP, 'classes.csv'), 'Piloto,Classe\nAna;Pro\n');
  fs.writeFileSync(path.join(TEMP, 'vazia.csv'), 'Piloto;Classe\nAna Paula;Pro\nNinguém;Novatos\n');
  // One byte more than a race file may have, sparse: nothing is written.
  fs.closeSync(fs.openSync(path.join(TEMP, 'enorme.ini'), 'w'));
  fs.truncateSync(path.join(TEMP, 'enorme.ini'), ENORME);
});

// What the exporter says, run in the stages' folder so that it names them as the page does.
function doExportador(etapas, argumentos) {
  const r = spawnSync(path.join(BIN, 'gerador-relatorio-cli'),
    ['campeonato', ...etapas, '--saida', path.join(TEMP, 'saida'), ...argumentos], { cwd: TEMP, encoding: 'utf8' });
  return { status: r.status, linhas: r.stderr.split('\n').filter((linha) => linha !== '') };
}

// What the page would show for the same files and fields: the refusal, or each warning.
function doModulo(etapas, regras, opcoes) {
  // The big file as the page would hold it: its length, zeros the module is never to copy.
  const bytesDe = (nome) => (fs.statSync(path.join(TEMP, nome)).size === ENORME
    ? new Uint8Array(ENORME) : new Uint8Array(fs.readFileSync(path.join(TEMP, nome))));
  const arquivo = (nome) => ({ nomeArquivo: nome, bytes: bytesDe(nome) });
  const campeonato = g.campeonato(etapas.map(arquivo), regras, '', {
    ...opcoes, classes: opcoes.classes ? arquivo(opcoes.classes) : undefined,
  });
  try {
    const linhas = campeonato.avisos.map((aviso) => `Aviso: ${aviso}`);
    if (campeonato.estado !== 'calculado') {
      return { status: 2, linhas: [...linhas, `Erro: ${campeonato.erro}`] };
    }
    return { status: 0, linhas };
  } finally {
    campeonato.delete();
  }
}

// [case, stages, the exporter's options, the page's rules and options, a part of the message to
// make sure the case is the refusal or warning meant].
const CASOS = [
  ['a mesma etapa duas vezes', ['etapa1.ini', 'etapa2.ini', 'etapa1.ini'], [], {}, {}, 'é o mesmo arquivo que E1'],
  ['uma cópia da etapa', ['etapa1.ini', 'copia.ini'], [], {}, {}, 'tem o mesmo conteúdo que E1'],
  ['etapas fora de ordem de data', ['etapa3.ini', 'etapa1.ini'], [], {}, {}, 'não estão em ordem de data'],
  ['uma etapa ilegível', ['etapa1.ini', 'quebrada.ini'], [], {}, {}, 'E2 (quebrada.ini): Arquivo Inválido!!! ('],
  ['uma etapa grande demais', ['etapa1.ini', 'enorme.ini'], [], {}, {},
    'E2 (enorme.ini): Arquivo Inválido!!! (o arquivo passa de 256 MB)'],
  ['uma média com ponto', ['etapa1.ini', 'media.ini'], [], {}, {}, 'E2 (media.ini): '],
  ['mensagens de fase', ['etapa1.ini', 'fases.ini'], [], {}, {}, 'E2 (fases.ini): Distribução de pilotos inválida!!!'],
  ['pontos acima do limite', ['etapa1.ini'], ['--pontos', '4000000000'], { pontos: '4000000000' }, {}, 'Pontos inválidos'],
  ['pontos vazios', ['etapa1.ini'], ['--pontos', ''], { pontos: '' }, {}, 'Pontos inválidos'],
  ['pontos com ponto e vírgula', ['etapa1.ini'], ['--pontos', '25;20'], { pontos: '25;20' }, {}, 'Pontos inválidos'],
  ['descartes acima do limite', ['etapa1.ini'], ['--descartes', '1000000000'], { descartes: '1000000000' }, {}, 'Descartes'],
  ['volta rápida negativa', ['etapa1.ini'], ['--volta-rapida', '-1'], { voltaRapida: '-1' }, {}, 'Descartes'],
  ['classes sem o cabeçalho', ['etapa1.ini'], ['--classes', 'classes.csv'], {}, { classes: 'classes.csv' }, 'classes.csv: '],
  ['uma classe sem piloto da temporada', ['etapa1.ini'], ['--classes', 'vazia.csv'], {}, { classes: 'vazia.csv' },
    'vazia.csv: a classe "Novatos" ficou sem nenhum piloto'],
];

for (const [caso, etapas, argumentos, regras, opcoes, trecho] of CASOS) {
  test(`campeonato recusado ou avisado como no exportador: ${caso}`, () => {
    const exportador = doExportador(etapas, argumentos);
    const modulo = doModulo(etapas, regras, opcoes);
    assert.deepEqual(modulo, exportador);
    assert.ok(exportador.linhas.some((linha) => linha.includes(trecho)), exportador.linhas.join('\n'));
  });
}
