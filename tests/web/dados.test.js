// The module's championship and data in Node: campeonato(), csv() and json() give the bytes the
// native exporter writes (`campeonato`, `exportar --dados`) for the same files and rules.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');
const { RAIZ, BIN, EXEMPLOS, GeradorRelatorio, pastaTemporaria, simular } = require('./comum.js');

const TEMP = pastaTemporaria('gr-dados-');
const TEMPORADA = path.join(RAIZ, 'tests/championship/dados/temporada');
const CLI = path.join(BIN, 'gerador-relatorio-cli');
let g;

before(async () => {
  g = await GeradorRelatorio();
});

function etapa(arquivo) {
  return { bytes: new Uint8Array(fs.readFileSync(arquivo)), nomeArquivo: path.basename(arquivo) };
}

// The exporter's campeonato.htm (browser and embedded variants) and campeonato.csv.
function campeonatoExportado(arquivos, argumentos, pasta) {
  const saidas = {};
  for (const [variante, extra] of [['navegador', []], ['embutida', ['--embutida']]]) {
    const destino = path.join(pasta, variante);
    execFileSync(CLI, ['campeonato', ...arquivos, '--saida', destino, ...argumentos, ...extra], { stdio: 'ignore' });
    saidas[variante] = fs.readFileSync(path.join(destino, 'campeonato.htm'));
    saidas.csv = fs.readFileSync(path.join(destino, 'campeonato.csv'));
  }
  return saidas;
}

function iguais(obtido, esperado, oQue) {
  const a = Buffer.from(obtido);
  if (!a.equals(esperado)) {
    const linhasA = a.toString('latin1').split('\n');
    const linhasB = esperado.toString('latin1').split('\n');
    const i = linhasA.findIndex((linha, n) => linha !== linhasB[n]);
    assert.fail(`${oQue} difere na linha ${i + 1}:\n  módulo:     ${linhasA[i]}\n  exportador: ${linhasB[i]}`);
  }
}

const SIMULADAS = () => [1, 2, 3, 4].map((n) => simular(path.join(TEMP, `sim_${n}.ini`), ['--fendas', String(3 + n),
  '--pilotos', String(10 + 2 * n), '--semifinais', '2', '--finais', '1', '--semente', String(40 + n),
  '--nome', `Etapa ${n} — “Clube” & <Cia>`, '--data', `0${n}/03/2027`]));

// Seasons, each with the exporter's arguments and the module's rules for the same thing.
const TEMPORADAS = [
  ['a temporada de exemplo, regras padrão', () => ['etapa1', 'etapa2', 'etapa3'].map((n) => path.join(TEMPORADA, `${n}.ini`)),
    [], {}, 'Campeonato'],
  ['a temporada em outra ordem, descartes, bônus e pontos próprios', () => ['etapa3', 'etapa1', 'etapa2'].map((n) => path.join(TEMPORADA, `${n}.ini`)),
    ['--pontos', '10, 8,6,5', '--descartes', '1', '--volta-rapida', '2', '--nome', 'Copa Ação & Cia'],
    { pontos: [10, 8, 6, 5], descartes: 1, voltaRapida: 2 }, 'Copa Ação & Cia'],
  ['etapas simuladas com nomes acentuados', SIMULADAS, ['--descartes', '2', '--nome', 'Série “A” — 2027 €'],
    { descartes: 2 }, 'Série “A” — 2027 €'],
  ['uma etapa só, nenhum ponto', () => [path.join(EXEMPLOS, 'etapa.ini')], ['--pontos', '0', '--volta-rapida', '5'],
    { pontos: [0], voltaRapida: 5 }, 'Campeonato'],
];

for (const [nome, arquivos, argumentos, regras, titulo] of TEMPORADAS) {
  test(`campeonato: ${nome} dá a página e a planilha do exportador`, () => {
    const lista = arquivos();
    const esperado = campeonatoExportado(lista, argumentos, path.join(TEMP, `camp_${TEMPORADAS.findIndex((t) => t[0] === nome)}`));
    const campeonato = g.campeonato(lista.map(etapa), regras, titulo);
    try {
      assert.equal(campeonato.estado, 'calculado');
      assert.equal(campeonato.erro, '');
      iguais(campeonato.pagina(true), esperado.navegador, 'campeonato.htm (navegador)');
      iguais(campeonato.pagina(false), esperado.embutida, 'campeonato.htm (embutida)');
      iguais(campeonato.csv(), esperado.csv, 'campeonato.csv');
    } finally {
      campeonato.delete();
    }
  });
}

test('campeonato: as mensagens de fase e do campeonato vêm com a etapa', () => {
  const fases = simular(path.join(TEMP, 'fases.ini'), ['--fendas', '3', '--pilotos', '5', '--semifinais', '1', '--finais', '3',
    '--pilotos-por-final', '5', '--semente', '5']);
  const campeonato = g.campeonato([etapa(path.join(TEMPORADA, 'etapa1.ini')), etapa(fases)], {}, 'C');
  assert.equal(campeonato.estado, 'calculado');
  assert.deepEqual(campeonato.avisos.slice(0, 2), ['E2 (fases.ini): ´Corridas abaixo de semi-finais!!!',
    'E2 (fases.ini): ´Corridas abaixo de semi-finais!!!']);
  campeonato.delete();
});

test('campeonato: a etapa que não carrega é nomeada e nada é calculado', () => {
  const media = path.join(TEMP, 'media.ini');
  fs.writeFileSync(media, Buffer.from(fs.readFileSync(path.join(EXEMPLOS, 'etapa.ini')).toString('latin1')
    .replace('3=27,8', '3=25.5'), 'latin1'));
  const casos = [
    ['quebrada', path.join(TEMPORADA, 'quebrada.ini'), 'invalido', 'Arquivo Inválido!!!'],
    ['média com ponto', media, 'erro_conversao', "'25.5' is not a valid floating point value"],
  ];
  for (const [caso, arquivo, estado, erro] of casos) {
    const campeonato = g.campeonato([etapa(path.join(TEMPORADA, 'etapa1.ini')), etapa(arquivo)], {}, 'C');
    assert.deepEqual([campeonato.estado, campeonato.erro, campeonato.arquivo, campeonato.avisos],
      [estado, erro, path.basename(arquivo), []], caso);
    campeonato.delete();
  }
});

// The events whose data is compared: examples and simulated ones with the features that change it.
const EVENTOS = [
  ...['etapa', 'corrida_unica', 'grande'].map((nome) => [nome, () => path.join(EXEMPLOS, `${nome}.ini`)]),
  ['sem tomada, duas fendas', () => simular(path.join(TEMP, 'sem_tomada.ini'), ['--fendas', '2', '--pilotos', '5',
    '--semifinais', '1', '--finais', '0', '--sem-tomada', '--semente', '3'])],
  ['nomes com aspas e acentos, sem médias', () => simular(path.join(TEMP, 'nomes.ini'), ['--fendas', '5', '--pilotos', '12',
    '--semifinais', '2', '--finais', '1', '--sem-medias', '--sem-zonas', '--semente', '9', '--nome', 'Copa "Árvore"; & <Cia> — Œuvre €'])],
];

for (const [nome, origem] of EVENTOS) {
  test(`dados: os CSV e o JSON de ${nome} são os do exportador`, () => {
    const arquivo = origem();
    const pasta = path.join(TEMP, 'dados_' + path.basename(arquivo, '.ini'));
    const escritos = execFileSync(CLI, ['exportar', arquivo, '--saida', pasta, '--dados'], { encoding: 'utf8' })
      .split('\n').filter((linha) => linha !== '');
    const carga = g.carregar(new Uint8Array(fs.readFileSync(arquivo)), path.basename(arquivo));
    assert.equal(carga.estado, 'carregado');
    const csvs = escritos.filter((e) => e.endsWith('.csv'));
    assert.equal(csvs.length, carga.visoes.length);
    for (const { visao } of carga.visoes) {
      const csv = path.join(pasta, g.nomeArquivo(visao).replace(/\.htm$/, '.csv'));
      assert.ok(csvs.includes(csv), csv);
      iguais(g.csv(visao), fs.readFileSync(csv), path.basename(csv));
    }
    const json = path.join(pasta, path.basename(arquivo, '.ini') + '.json');
    assert.ok(escritos.includes(json));
    iguais(g.json(), fs.readFileSync(json), path.basename(json));
  });
}
