// acompanhar --servir as the club runs it: a new version of the race file, saved over it or renamed
// over it, reaches a phone holding the push stream and is what every page then gives; a version that
// does not load leaves the last good one on offer; the phone page without its script links every
// view's page.
//   GR_BIN=build/dev/bin node --test tests/apps/server/
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { esperar } from '../../core/report/esperar.mjs';
import { ETAPA, servirEtapa, pedir, ouvir } from './servidor.mjs';

// The laps of pilot 10 in the first heat of Semifinal A: 26 in the example.
const comVoltas = (n) => Buffer.from(ETAPA.toString('latin1').replace('slot_1_laps=26', `slot_1_laps=${n}`), 'latin1');
// Pilot 10's laps in Semifinal A but that heat's.
let outras;
const etapa = servirEtapa('gr-servir-', async () => {
  outras = voltasDoPrimeiro(await estado()) - 26;
});
const { pasta, arquivo } = etapa;

async function estado() {
  return JSON.parse((await pedir(etapa.servidor.base, '/estado.json')).corpo);
}
const voltasDoPrimeiro = (e) => e.visoes.find((v) => v.titulo === 'Semifinal A').linhas.find((l) => l.numero === 10).voltas;

test('a nova versão chega pelo fluxo, gravada por cima e renomeada por cima', async () => {
  const telefone = ouvir(etapa.servidor.base);
  try {
    await esperar(() => telefone.versoes().length === 1);
    const antes = await estado();
    assert.equal(telefone.versoes()[0], antes.versao);
    for (const [n, renomear] of [[1, false], [2, true]]) {
      const bytes = comVoltas(26 + n);
      if (renomear) {
        fs.writeFileSync(path.join(pasta, '~etapa.ini'), bytes);
        fs.renameSync(path.join(pasta, '~etapa.ini'), arquivo);
      } else {
        fs.writeFileSync(arquivo, bytes);
      }
      await esperar(() => telefone.versoes().length === 1 + n);
      const agora = await estado();
      assert.equal(agora.versao, telefone.versoes()[n], renomear ? 'renomeado' : 'gravado por cima');
      assert.equal(voltasDoPrimeiro(agora), outras + 26 + n);
    }
  } finally {
    telefone.fechar();
  }
});

test('uma versão que não carrega deixa a última boa no ar', async () => {
  const telefone = ouvir(etapa.servidor.base);
  try {
    await esperar(() => telefone.versoes().length === 1);
    const boa = await estado();
    const pagina = await pedir(etapa.servidor.base, '/etapa_Final.htm');
    const recusas = (etapa.servidor.erros.match(/versão ignorada/g) || []).length;
    fs.writeFileSync(arquivo, '[ainda sendo gravado');
    await esperar(() => (etapa.servidor.erros.match(/versão ignorada/g) || []).length > recusas);
    assert.equal((await estado()).versao, boa.versao);
    assert.deepEqual((await pedir(etapa.servidor.base, '/etapa_Final.htm')).corpo, pagina.corpo);
    // The next good version is the next event: nothing came for the refused one.
    fs.writeFileSync(arquivo, comVoltas(40));
    await esperar(() => telefone.versoes().length === 2);
    assert.equal(voltasDoPrimeiro(await estado()), outras + 40);
  } finally {
    telefone.fechar();
  }
});

test('sem script, a página do telefone tem um link para a página de cada visão', async () => {
  const inicio = await pedir(etapa.servidor.base, '/');
  assert.equal(inicio.status, 200);
  const html = inicio.corpo.toString('utf8');
  const links = [...html.matchAll(/<nav id="visoes"[\s\S]*?<\/nav>/g)][0][0].match(/href="[^"]+"/g)
    .map((h) => h.slice(6, -1));
  assert.deepEqual(links, ['etapa_Final.htm', 'etapa_Geral%28Semis%29.htm', 'etapa_Semifinal%20A.htm',
    'etapa_Semifinal%20B.htm', 'etapa_Tomada.htm']);
  // The night's paragraph, without a script too; its figures are the Final's page's own.
  assert.match(html, /<p id="resumo">3ª Etapa do Campeonato do Clube \(14\/12\/2026\): Sérgio Falcão venceu a Final com 126 voltas, com 5 voltas de vantagem sobre Conceição Guimarães\./);
  assert.equal((await estado()).resumo, html.match(/<p id="resumo">([^<]*)<\/p>/)[1]);
  for (const link of [...links, ...[...html.matchAll(/href="([^"]+)" download/g)].map((m) => m[1]), 'telao']) {
    const r = await pedir(etapa.servidor.base, '/' + link);
    assert.equal(r.status, 200, link);
  }
});
