// The module's interface in Node: its pages and file names are the native exporter's, byte for
// byte, and its loads end as the window's do.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');
const { EXEMPLOS, FASES_ERRADAS, AVISOS_FASES_ERRADAS, GeradorRelatorio, pastaTemporaria, exportar, simular } = require('./comum.js');

const TEMP = pastaTemporaria('gr-web-');
let g;

before(async () => {
  g = await GeradorRelatorio();
});

function ler(arquivo) {
  return new Uint8Array(fs.readFileSync(arquivo));
}

function carregarArquivo(arquivo) {
  return g.carregar(ler(arquivo), path.basename(arquivo));
}

const TODAS = { voltas: true, voltasPorFenda: true, melhores: true, medias: true, tomada: true, timePenalty: true, correcao: true, progressao: true };
const NENHUMA = { voltas: false, voltasPorFenda: false, melhores: false, medias: false, tomada: false, timePenalty: false, correcao: false, progressao: false };
const CONJUNTOS = {
  iniciais: {},
  todas: TODAS,
  nenhuma: NENHUMA,
  medias_e_penalidades: { voltas: false, melhores: false, medias: true, timePenalty: true, correcao: true },
  voltas_por_fenda_sem_grafico: { voltasPorFenda: true, tomada: false, progressao: false },
};

const SIMULADOS = {
  duas_fendas_sem_tomada: ['--fendas', '2', '--pilotos', '5', '--semifinais', '1', '--finais', '0', '--sem-tomada', '--semente', '3'],
  oito_fendas_duas_finais: ['--fendas', '8', '--pilotos', '20', '--semifinais', '3', '--finais', '2', '--semente', '11',
    '--nome', 'Copa "Árvore" & <Cia> — Œuvre €', '--data', '01/02/2027'],
  fases_com_avisos: ['--fendas', '3', '--pilotos', '5', '--semifinais', '1', '--finais', '3', '--pilotos-por-final', '5', '--semente', '5'],
  sem_zonas_medias_correcoes: ['--fendas', '5', '--pilotos', '12', '--semifinais', '2', '--finais', '1',
    '--sem-zonas', '--sem-medias', '--sem-correcoes', '--semente', '9'],
};

const EVENTOS = [
  ...['etapa', 'corrida_unica', 'grande'].map((nome) => [nome, path.join(EXEMPLOS, `${nome}.ini`)]),
  ...Object.entries(SIMULADOS).map(([nome, argumentos]) => [nome, () => simular(path.join(TEMP, `${nome}.ini`), argumentos)]),
];

for (const [evento, origem] of EVENTOS) {
  test(`as páginas de ${evento} são as do exportador`, async (t) => {
    const arquivo = typeof origem === 'function' ? origem() : origem;
    const carga = carregarArquivo(arquivo);
    assert.equal(carga.estado, 'carregado');
    assert.ok(carga.visoes.length > 0);
    assert.equal(carga.semTomada, evento === 'duas_fendas_sem_tomada');
    for (const [conjunto, opcoes] of Object.entries(CONJUNTOS)) {
      for (const paraNavegador of [true, false]) {
        await t.test(`${conjunto}, ${paraNavegador ? 'navegador' : 'embutida'}`, () => {
          const pasta = path.join(TEMP, evento, conjunto + (paraNavegador ? '_navegador' : '_embutida'));
          const gravados = exportar(arquivo, opcoes, paraNavegador, pasta);
          assert.deepEqual(gravados.map((gravado) => path.basename(gravado)),
            carga.visoes.map(({ visao }) => g.nomeArquivo(visao)));
          carga.visoes.forEach(({ visao }, i) => {
            const pagina = g.pagina(visao, opcoes, paraNavegador);
            assert.ok(pagina instanceof Uint8Array);
            assert.ok(Buffer.from(pagina).equals(fs.readFileSync(gravados[i])), `página de ${gravados[i]}`);
          });
        });
      }
    }
  });
}

test('carregar: os botões da janela são as visões e, por último, "Análise"', () => {
  const carga = carregarArquivo(path.join(EXEMPLOS, 'etapa.ini'));
  assert.deepEqual(carga.botoes, [...carga.visoes, { titulo: 'Análise', visao: -5 }]);
  assert.equal(g.nomeArquivo(-5), 'etapa_Análise.htm');
  assert.deepEqual(g.carregar(new Uint8Array(0), 'vazio.ini').botoes, []);
});

// Equal shapes, texts and integers; other numbers within a few units in the 15th digit.
function assertPerto(obtido, esperado, onde) {
  if (typeof esperado === 'number' && typeof obtido === 'number' && !Number.isInteger(esperado)) {
    assert.ok(Math.abs(obtido - esperado) <= 1e-12 * Math.max(1, Math.abs(esperado)), `${onde}: ${obtido} != ${esperado}`);
  } else if (esperado !== null && typeof esperado === 'object') {
    assert.equal(typeof obtido, 'object', onde);
    assert.deepEqual(Object.keys(obtido), Object.keys(esperado), onde);
    for (const chave of Object.keys(esperado)) {
      assertPerto(obtido[chave], esperado[chave], `${onde}.${chave}`);
    }
  } else {
    assert.deepEqual(obtido, esperado, onde);
  }
}

for (const exemplo of ['etapa', 'grande']) {
  test(`analise: o objeto "analise" do JSON do exportador e a página de --analise (${exemplo})`, () => {
    const arquivo = path.join(EXEMPLOS, `${exemplo}.ini`);
    carregarArquivo(arquivo);
    const pasta = path.join(TEMP, `analise_${exemplo}`);
    const gravados = exportar(arquivo, {}, true, pasta, ['--analise', '--dados']);
    const json = JSON.parse(fs.readFileSync(path.join(pasta, `${exemplo}.json`), 'utf8'));
    // Boost.Math works in long double, which is wider in WebAssembly: the last bits may differ.
    assertPerto(JSON.parse(g.analise()), json.analise, 'analise');
    const pagina = gravados.find((gravado) => path.basename(gravado) === `${exemplo}_Análise.htm`);
    assert.ok(Buffer.from(g.pagina(-5, {}, true)).equals(fs.readFileSync(pagina)));
  });
}

test('opções ausentes tomam o estado inicial da janela', () => {
  const carga = carregarArquivo(path.join(EXEMPLOS, 'etapa.ini'));
  const iniciais = { voltas: true, voltasPorFenda: false, melhores: true, medias: false, tomada: true, timePenalty: false, correcao: false, progressao: true };
  for (const { visao } of carga.visoes) {
    const esperada = Buffer.from(g.pagina(visao, iniciais, false));
    for (const opcoes of [undefined, null, {}, { voltas: true }]) {
      assert.ok(esperada.equals(Buffer.from(g.pagina(visao, opcoes, false))), `visão ${visao}, opções ${JSON.stringify(opcoes)}`);
    }
  }
});

function etapaCom(trocar) {
  const texto = Buffer.from(ler(path.join(EXEMPLOS, 'etapa.ini'))).toString('latin1');
  return new Uint8Array(Buffer.from(trocar(texto), 'latin1'));
}

const ETAPA = ler(path.join(EXEMPLOS, 'etapa.ini'));
const CONTEUDO = 'não é um arquivo de corrida válido';
const EXTENSAO = 'a extensão não é .ini';
const CARGAS = [
  ['bytes que não são uma corrida', new TextEncoder().encode('[config]\r\nname=x\r\n'), 'ruim.ini', 'invalido', 'Arquivo Inválido!!!', CONTEUDO],
  ['arquivo vazio', new Uint8Array(0), 'vazio.ini', 'invalido', 'Arquivo Inválido!!!', CONTEUDO],
  ['extensão que não é .ini', ETAPA, 'etapa.txt', 'invalido', 'Arquivo Inválido!!!', EXTENSAO],
  ['sem extensão', ETAPA, 'etapa', 'invalido', 'Arquivo Inválido!!!', EXTENSAO],
  ['.ini só no meio do nome', ETAPA, 'etapa.ini.bak', 'invalido', 'Arquivo Inválido!!!', EXTENSAO],
  ['.INI em maiúsculas', ETAPA, 'ETAPA.INI', 'carregado', '', ''],
  ['média com ponto', etapaCom((t) => t.replace('3=27,8', '3=25.5')), 'etapa.ini', 'erro_conversao',
    "'25.5' is not a valid floating point value",
    'valor inválido na seção [race_1_result_means]; use vírgula como separador decimal (27,8)'],
];

for (const [nome, bytes, nomeArquivo, estado, erro, motivo] of CARGAS) {
  test(`carregar: ${nome}`, () => {
    const carga = g.carregar(bytes, nomeArquivo);
    assert.equal(carga.estado, estado);
    assert.equal(carga.erro, erro);
    assert.equal(carga.motivo, motivo);
    assert.deepEqual(carga.avisos, []);
    assert.equal(carga.visoes.length, estado === 'carregado' ? 5 : 0);
  });
}

test('carregar: os botões da etapa, de cima para baixo', () => {
  const carga = carregarArquivo(path.join(EXEMPLOS, 'etapa.ini'));
  assert.deepEqual(carga.visoes, [
    { titulo: 'Final', visao: 2 },
    { titulo: 'Geral (Semis)', visao: -3 },
    { titulo: 'Semifinal A', visao: 0 },
    { titulo: 'Semifinal B', visao: 1 },
    { titulo: 'Tomada', visao: -1 },
  ]);
});

test('carregar: as mensagens de fase, uma por corrida, na ordem', () => {
  const carga = carregarArquivo(FASES_ERRADAS);
  assert.equal(carga.estado, 'carregado');
  assert.deepEqual(carga.avisos, AVISOS_FASES_ERRADAS);
  // The finals a simulated event declares but nobody drives fit no phase and say nothing.
  assert.deepEqual(carregarArquivo(simular(path.join(TEMP, 'avisos.ini'), SIMULADOS.fases_com_avisos)).avisos, []);
});

test('o nome do arquivo vai para o rodapé, sem a pasta', () => {
  const carga = g.carregar(ETAPA, 'Copa & Cia.INI');
  assert.equal(carga.estado, 'carregado');
  const pagina = Buffer.from(g.pagina(-1, {}, true)).toString('latin1');
  assert.ok(pagina.includes('Arquivo : Copa &amp; Cia.INI (Versão 3.4.1)'), pagina.slice(-300));
});

test('nomeArquivo: a palavra da visão limpa e as corridas de mesmo nome numeradas', () => {
  const bytes = etapaCom((t) => t.replace('1=Semifinal A', '1=Semi/Final: A?').replace('2=Semifinal B', '2=SEMI/final: a?'));
  const carga = g.carregar(bytes, 'Etapa 3.ini');
  assert.equal(carga.estado, 'carregado');
  assert.deepEqual(carga.visoes.map(({ visao }) => g.nomeArquivo(visao)), [
    'Etapa 3_Final.htm',
    'Etapa 3_Geral(Semis).htm',
    'Etapa 3_Semi_Final_ A_.htm',
    'Etapa 3_SEMI_final_ a_ (2).htm',
    'Etapa 3_Tomada.htm',
  ]);
});

test('uma carga que falha apaga a anterior', () => {
  assert.equal(carregarArquivo(path.join(EXEMPLOS, 'etapa.ini')).estado, 'carregado');
  assert.equal(g.carregar(ETAPA, 'etapa.txt').visoes.length, 0);
  // Nothing is loaded: the qualifying page has no rows and no file name in its footer.
  const pagina = Buffer.from(g.pagina(-1, {}, true)).toString('latin1');
  assert.ok(pagina.includes('Arquivo :  (Versão 3.4.1)'), pagina.slice(-200));
});

// A new version of the file followed: one that does not load leaves the event on show; one that
// loads replaces it and brings back only the phase messages not shown yet (the core's rule).
test('recarregar troca o evento só por uma versão que carrega, com as mensagens ainda não mostradas', () => {
  const original = ler(FASES_ERRADAS);
  assert.deepEqual(g.carregar(original, 'seguido.ini').avisos, AVISOS_FASES_ERRADAS);
  const antes = g.json();
  const texto = Buffer.from(original).toString('latin1');
  // Caught before its races were written: no [races], not a race file.
  const quebrada = new Uint8Array(Buffer.from(texto.replace('[races]', '[r]'), 'latin1'));
  assert.notDeepEqual(quebrada, original);
  assert.deepEqual(g.recarregar(quebrada, 'seguido.ini'), { estado: 'ignorado', erro: 'Arquivo Inválido!!!' });
  assert.deepEqual(g.recarregar(quebrada, 'seguido.ini'), { estado: 'igual' }); // refused once, told once
  assert.deepEqual(g.recarregar(new Uint8Array(0), 'seguido.ini'), { estado: 'ignorado', erro: 'Arquivo Inválido!!!' });
  assert.deepEqual(g.json(), antes);
  // The same event with one lap more in the first heat.
  const nova = new Uint8Array(Buffer.from(texto.replace(/(slot_1_laps=)(\d+)/, (_, a, n) => a + (Number(n) + 1)), 'latin1'));
  assert.notDeepEqual(nova, original);
  const mostrados = g.recarregar(nova, 'seguido.ini');
  assert.deepEqual([mostrados.estado, mostrados.avisos], ['substituido', []]);
  assert.notDeepEqual(g.json(), antes);
  assert.deepEqual(mostrados.visoes, g.carregar(original, 'seguido.ini').visoes);
  assert.equal(mostrados.semTomada, false);
  // Cut after its pilots (no heat yet): smaller than the one on show, held back for 10 s.
  const json_nova = g.json();
  const cortada = new Uint8Array(Buffer.from(texto.slice(0, texto.indexOf('[race_1_1]')), 'latin1'));
  const guardada = g.recarregar(cortada, 'seguido.ini');
  assert.equal(guardada.estado, 'aguardando');
  assert.equal(guardada.aviso, 'versão com menos corridas ou baterias que a publicada: será publicada se ficar igual por 10 s');
  assert.ok(guardada.espera > 0 && guardada.espera <= 10000, String(guardada.espera));
  assert.deepEqual(g.json(), json_nova);
  // The bytes on show again: no news.
  assert.deepEqual(g.recarregar(original, 'seguido.ini'), { estado: 'igual' });
});

// Numbers and names from the caller: a view the event lacks is an Error with the reason (not a
// bare number from an allocation of 2³¹ bits), and a name with folders gives a bare file name.
test('visão inexistente é um Error; nomeArquivo sem pastas nem NUL', () => {
  const etapa = ler(path.join(EXEMPLOS, 'etapa.ini'));
  assert.equal(g.carregar(etapa, '..\\..\\Windows\\evil\u0000.ini').estado, 'carregado');
  assert.equal(g.nomeArquivo(-1), 'evil__Tomada.htm');
  for (const chamar of [() => g.pagina(2147483647, {}, true), () => g.csv(99), () => g.telao(-7), () => g.nomeArquivo(1 << 30)]) {
    assert.throws(chamar, (erro) => erro instanceof Error && /^visão inexistente: -?\d+ \(use -1 para a tomada/.test(erro.message));
  }
});

test('opcoesIniciais e controles: as caixas da janela pelos nomes da página', () => {
  assert.deepEqual(g.opcoesIniciais(), {
    voltas: true, voltasPorFenda: false, melhores: true, medias: false,
    tomada: true, timePenalty: false, correcao: false, progressao: true,
  });
  const nenhuma = { voltas: false, voltasPorFenda: false, melhores: false, medias: false,
    tomada: false, timePenalty: false, correcao: false, progressao: false };
  assert.deepEqual(g.controles({ carregada: false, semTomada: false, opcoes: g.opcoesIniciais() }),
    { pagina: false, imagem: false, opcoes: nenhuma });
  // Without a lap-map box the columns on it go; without laps, the laps per lane.
  assert.deepEqual(g.controles({ carregada: true, semTomada: false, opcoes: { voltas: false, melhores: false } }), {
    pagina: true, imagem: true, opcoes: { ...nenhuma, voltas: true, melhores: true, medias: true, progressao: true },
  });
  assert.deepEqual(g.controles({ carregada: true, semTomada: true, opcoes: {} }), {
    pagina: true, imagem: true,
    opcoes: { voltas: true, voltasPorFenda: true, melhores: true, medias: true, tomada: false, timePenalty: true,
      correcao: true, progressao: true },
  });
});

// The summary is the exporter's <stem>_resumo.txt byte for byte (UTF-8, accents and all); the cards
// are one per pilot in the ranking's order, under the names of the exporter's cards folder.
for (const [evento, origem] of EVENTOS.slice(0, 4)) {
  test(`resumo e cartões de ${evento}: o texto e os nomes do exportador`, () => {
    const arquivo = typeof origem === 'function' ? origem() : origem;
    assert.equal(carregarArquivo(arquivo).estado, 'carregado');
    const pasta = path.join(TEMP, 'resumo', evento);
    const gravados = exportar(arquivo, {}, true, pasta, ['--resumo']);
    const resumo = gravados.find((gravado) => gravado.endsWith('_resumo.txt'));
    assert.ok(Buffer.from(g.resumo(), 'utf8').equals(fs.readFileSync(resumo)));
    assert.equal(g.nomeCartoes(), `${path.basename(arquivo, '.ini')}_cartoes`);
    for (const { svg, largura, altura } of g.cartoes()) {
      assert.ok(svg.startsWith('<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1350"'));
      assert.deepEqual([largura, altura], [1080, 1350]);
    }
  });
}
