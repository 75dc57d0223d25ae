// The module's championship and data in Node: campeonato(), csv() and json() give the bytes the
// native exporter writes (`campeonato`, `exportar --dados`) for the same files and rules.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');
const { RAIZ, BIN, EXEMPLOS, FASES_ERRADAS, AVISOS_FASES_ERRADAS, GeradorRelatorio, pastaTemporaria, simular , campeonatoExportado } = require('./comum.js');

const TEMP = pastaTemporaria('gr-dados-');
const TEMPORADA = path.join(RAIZ, 'tests/core/championship/data/temporada');
const CLI = path.join(BIN, 'gerador-relatorio-cli');
let g;

before(async () => {
  g = await GeradorRelatorio();
});

function etapa(arquivo) {
  return { bytes: new Uint8Array(fs.readFileSync(arquivo)), nomeArquivo: path.basename(arquivo) };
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

// Every file of `campeonato ... --classes --recordes --dados --pilotos` in one variant, by the path
// the exporter printed, relative to its folder ("pilotos/Ana Paula.htm").
function temporadaExportada(arquivos, argumentos, destino) {
  const escritos = execFileSync(CLI, ['campeonato', ...arquivos, '--saida', destino, ...argumentos],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).split('\n').filter((linha) => linha !== '');
  return new Map(escritos.map((escrito) => [path.relative(destino, escrito).split(path.sep).join('/'), fs.readFileSync(escrito)]));
}

const ROSTER = Buffer.from('\uFEFFPiloto;Classe\r\nAna Paula;Pro\r\n"Bruno; o Rápido";Pro\r\nfábio;Novatos\r\nNinguém;Novatos\r\n');

// Seasons with classes, records, data and pilots' pages: the exporter's options, the module's.
const COMPLETAS = [
  ['a temporada de exemplo com classes', () => ['etapa1', 'etapa2', 'etapa3'].map((n) => path.join(TEMPORADA, `${n}.ini`)),
    ROSTER, [], {}],
  ['etapas simuladas de 4 a 7 fendas, sem classes, descartes e bônus', SIMULADAS, null,
    ['--nome', 'Série “A” — 2027 €', '--descartes', '1', '--volta-rapida', '3'], { descartes: 1, voltaRapida: 3 }],
];

for (const [nome, arquivos, roster, argumentos, regras] of COMPLETAS) {
  test(`campeonato: ${nome}: classes, recordes, dados e páginas dos pilotos são os arquivos do exportador`, () => {
    const lista = arquivos();
    const pasta = path.join(TEMP, `completa_${COMPLETAS.findIndex((t) => t[0] === nome)}`);
    fs.mkdirSync(pasta, { recursive: true });
    const opcoesExportador = ['--recordes', '--dados', '--pilotos', ...argumentos];
    const opcoes = { recordes: true, dados: true, pilotos: true };
    if (roster) {
      fs.writeFileSync(path.join(pasta, 'classes.csv'), roster);
      opcoesExportador.push('--classes', path.join(pasta, 'classes.csv'));
      opcoes.classes = { bytes: new Uint8Array(roster), nomeArquivo: 'classes.csv' };
    }
    const titulo = argumentos.includes('--nome') ? argumentos[argumentos.indexOf('--nome') + 1] : 'Campeonato';
    const navegador = temporadaExportada(lista, opcoesExportador, path.join(pasta, 'navegador'));
    const embutida = temporadaExportada(lista, [...opcoesExportador, '--embutida'], path.join(pasta, 'embutida'));
    const campeonato = g.campeonato(lista.map(etapa), regras, titulo, opcoes);
    try {
      assert.equal(campeonato.estado, 'calculado');
      iguais(campeonato.pagina(true), navegador.get('campeonato.htm'), 'campeonato.htm (navegador)');
      iguais(campeonato.pagina(false), embutida.get('campeonato.htm'), 'campeonato.htm (embutida)');
      iguais(campeonato.csv(), navegador.get('campeonato.csv'), 'campeonato.csv');
      iguais(campeonato.json(), navegador.get('campeonato.json'), 'campeonato.json');
      const classes = campeonato.classes();
      for (const { arquivo, csv } of classes) {
        iguais(csv, navegador.get(arquivo), arquivo);
      }
      for (const [variante, exportados] of [[true, navegador], [false, embutida]]) {
        const paginas = campeonato.pilotos(variante);
        for (const { arquivo, bytes } of paginas) {
          iguais(bytes, exportados.get(arquivo), `${arquivo} (${variante ? 'navegador' : 'embutida'})`);
        }
        // The same files, in the exporter's order: the pilots' pages before the standings that link them.
        assert.deepEqual([...paginas.map((p) => p.arquivo), 'campeonato.htm', 'campeonato.csv',
          ...classes.map((c) => c.arquivo), 'campeonato.json'], [...exportados.keys()]);
      }
      if (roster) {
        assert.deepEqual(classes.map(({ classe, arquivo }) => [classe, arquivo]),
          [['Pro', 'campeonato_Pro.csv'], ['Novatos', 'campeonato_Novatos.csv']]);
        // The standings' order: Carla 57, Bruno 56, Ana 45 points.
        assert.deepEqual(campeonato.pilotos(true).map((p) => p.arquivo).slice(0, 3),
          ['pilotos/Carla _Turbo_.htm', 'pilotos/Bruno; o Rápido.htm', 'pilotos/Ana Paula.htm']);
        assert.deepEqual(campeonato.avisos.slice(-2), [
          'pilotos em nenhuma classe: "Carla "Turbo"", "Davi & Cia", "Édson Müller" e "Fabio"',
          'pilotos do arquivo de classes que não correram: "Ninguém"']);
      }
    } finally {
      campeonato.delete();
    }
  });
}

test('campeonato: sem as opções, nada além da página e da planilha; com elas, só o que foi pedido', () => {
  const lista = ['etapa1', 'etapa2'].map((n) => etapa(path.join(TEMPORADA, `${n}.ini`)));
  const semOpcoes = g.campeonato(lista, {}, 'C');
  const vazias = g.campeonato(lista, {}, 'C', {});
  const soRecordes = g.campeonato(lista, {}, 'C', { recordes: true });
  try {
    for (const campeonato of [semOpcoes, vazias]) {
      assert.deepEqual([campeonato.json(), campeonato.classes(), campeonato.pilotos(true)], [null, [], []]);
    }
    iguais(vazias.pagina(true), Buffer.from(semOpcoes.pagina(true)), 'a página sem opções');
    const texto = (c) => Buffer.from(c.pagina(true)).toString('latin1');
    assert.ok(!texto(semOpcoes).includes('>Recordes<'));
    assert.ok(texto(soRecordes).includes('>Recordes<'));
    assert.ok(!texto(soRecordes).includes('href="pilotos/'));
  } finally {
    for (const campeonato of [semOpcoes, vazias, soRecordes]) {
      campeonato.delete();
    }
  }
});

test('campeonato: um arquivo de classes recusado é nomeado como no exportador, e nada é calculado', () => {
  const casos = [
    ['cabeçalho errado', Buffer.from('Nome;Classe\r\n'),
      'classes.csv: linha 1 do arquivo de classes: o cabeçalho deve ser "Piloto;Classe"'],
    ['um terceiro campo', Buffer.from('Piloto;Classe\r\n\r\nAna;Pro;X\r\n'),
      'classes.csv: linha 3 do arquivo de classes: há um terceiro campo ("X"); deixe só o piloto e a classe, separados por ";"'],
    ['sem o piloto', Buffer.from('Piloto;Classe\r\n;Veteranos\r\n'),
      'classes.csv: linha 2 do arquivo de classes: falta o nome do piloto antes do ";"'],
    ['vazio', Buffer.alloc(0), 'classes.csv: o arquivo de classes está vazio; a primeira linha deve ser "Piloto;Classe"'],
  ];
  for (const [caso, texto, erro] of casos) {
    const arquivo = path.join(TEMP, 'classes.csv');
    fs.writeFileSync(arquivo, texto);
    let mensagem = '';
    try {
      execFileSync(CLI, ['campeonato', path.join(TEMPORADA, 'etapa1.ini'), '--saida', path.join(TEMP, 'recusado'),
        '--classes', arquivo], { stdio: ['ignore', 'ignore', 'pipe'] });
    } catch (falha) {
      mensagem = falha.stderr.toString();
    }
    assert.equal(mensagem, `Erro: ${erro}\n`, caso);
    const campeonato = g.campeonato([etapa(path.join(TEMPORADA, 'etapa1.ini'))], {}, 'C',
      { classes: { bytes: new Uint8Array(texto), nomeArquivo: 'classes.csv' }, pilotos: true });
    assert.deepEqual([campeonato.estado, campeonato.erro, campeonato.arquivo, campeonato.avisos],
      ['classes_invalidas', erro, 'classes.csv', []], caso);
    campeonato.delete();
  }
});

test('campeonato: as mensagens de fase e do campeonato vêm com a etapa', () => {
  const campeonato = g.campeonato([etapa(path.join(TEMPORADA, 'etapa1.ini')), etapa(FASES_ERRADAS)], {}, 'C');
  assert.equal(campeonato.estado, 'calculado');
  assert.deepEqual(campeonato.avisos.slice(0, 2), AVISOS_FASES_ERRADAS.map((a) => `E2 (fases_erradas.ini): ${a}`));
  campeonato.delete();
});

test('campeonato: a etapa que não carrega é nomeada e nada é calculado', () => {
  const media = path.join(TEMP, 'media.ini');
  fs.writeFileSync(media, Buffer.from(fs.readFileSync(path.join(EXEMPLOS, 'etapa.ini')).toString('latin1')
    .replace('3=27,8', '3=25.5'), 'latin1'));
  const casos = [
    ['quebrada', path.join(TEMPORADA, 'quebrada.ini'), 'invalido',
      'E2 (quebrada.ini): Arquivo Inválido!!! (não é um arquivo de corrida válido)'],
    ['média com ponto', media, 'erro_conversao', "E2 (media.ini): '25.5' is not a valid floating point value " +
      '(valor inválido na seção [race_1_result_means]; use vírgula como separador decimal (27,8))'],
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
