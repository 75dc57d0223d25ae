// The web page's boxes, titles and version come from the core's one table and generated header:
// the static page and the test helpers are checked against what the module says.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');
const { RAIZ, GeradorRelatorio, flagsDe } = require('./comum.js');

const SITE = path.join(RAIZ, 'apps/web/site');
let g;

before(async () => {
  g = await GeradorRelatorio();
});

test('a página tem os grupos da tabela do núcleo e nenhuma caixa escrita à mão', () => {
  const html = fs.readFileSync(path.join(SITE, 'index.html'), 'utf8');
  const corpos = Array.from(html.matchAll(/<fieldset id="GB_\w+">\s*<legend>([^<]*)<\/legend>([\s\S]*?)<\/fieldset>/g));
  const grupos = corpos.map(([, legenda]) => legenda);
  const tabela = g.opcoesExibicao();
  assert.equal(tabela.length, 8);
  assert.deepEqual(grupos, [...new Set(tabela.map((o) => o.grupo))]);
  for (const [, legenda, corpo] of corpos) {
    assert.doesNotMatch(corpo, /<input|<label/, legenda);
  }
  // The options object the module takes has the table's names and initial states.
  assert.deepEqual(g.opcoesIniciais(), Object.fromEntries(tabela.map((o) => [o.nome, o.padrao])));
});

test('as opções dos testes dão as flags da tabela', () => {
  for (const opcao of g.opcoesExibicao()) {
    assert.deepEqual(flagsDe({ [opcao.nome]: true }), [`--${opcao.flag}`], opcao.nome);
    assert.deepEqual(flagsDe({ [opcao.nome]: false }), [`--sem-${opcao.flag}`], opcao.nome);
  }
});

test('o título e a versão escritos de um só jeito', () => {
  assert.equal(g.titulo(), 'Gerador de Relatório para LapWarden');
  for (const arquivo of ['index.html', 'telao.html']) {
    const [, titulo] = fs.readFileSync(path.join(SITE, arquivo), 'utf8').match(/<title>([^<]*)<\/title>/);
    assert.ok(titulo.endsWith(g.titulo()), `${arquivo}: ${titulo}`);
  }
  assert.match(fs.readFileSync(path.join(SITE, 'janela.js'), 'utf8'), new RegExp(`TITULO_PROGRAMA = '${g.titulo()}'`));
  const versao = JSON.parse(fs.readFileSync(path.join(RAIZ, 'package.json'), 'utf8')).version;
  assert.match(g.versao(), new RegExp(`^Versão ${versao.replaceAll('.', '\\.')} - `));
});
