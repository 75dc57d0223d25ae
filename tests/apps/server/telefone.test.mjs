// The phone page of acompanhar --servir in headless Chromium and Firefox at two phone sizes: the
// views as tabs, the report page fitted to the phone (text of 16 px at least, measured from the page;
// wide tables scroll inside their box, never the page), "Meu piloto" with its highlight, its card and
// its memory, dark when the phone is, each new version arriving by itself (pushed, or looked for
// with the ETag where the browser has no server-sent events) and the warning when the server goes quiet.
//   GR_BIN=build/dev/bin node --test tests/apps/server/
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import { ETAPA, iniciarServidor, servirEtapa } from './servidor.mjs';
import { esperar } from '../../core/report/esperar.mjs';

const require = createRequire(import.meta.url);
const { NAVEGADORES, abrirNavegador } = require('../web/navegador.js');

const etapa = servirEtapa('gr-telefone-');
const { arquivo } = etapa;
const VISOES = ['etapa_Final.htm', 'etapa_Geral%28Semis%29.htm', 'etapa_Semifinal%20A.htm', 'etapa_Semifinal%20B.htm',
  'etapa_Tomada.htm'];
// Pilot 4 in each view, read off the example's pages: position, laps, best lap, gap to the one ahead.
const CARTAO_4 = {
  'etapa_Final.htm': ['2º', '121', '5,0005', '-5 voltas'],
  'etapa_Semifinal%20A.htm': ['1º', '121', '5,0057', 'lidera'],
  'etapa_Tomada.htm': ['2º', '10', '5,1842', '+0,2289 s'],
};

// What a user sees of the page, measured from the page itself.
const medir = (pagina) => pagina.evaluate(() => {
  const raiz = document.getElementById('pagina').shadowRoot;
  const comTexto = (no) => [...no.querySelectorAll('*')].filter((e) =>
    [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()) && e.getClientRects().length > 0);
  const fontes = [...comTexto(document.body), ...comTexto(raiz)].map((e) => parseFloat(getComputedStyle(e).fontSize));
  const caixas = [...raiz.querySelectorAll('.rolar')];
  const cartao = document.getElementById('cartao');
  return {
    pagina: document.body.dataset.pagina || '',
    abas: [...document.querySelectorAll('#visoes a')].map((a) => a.getAttribute('href')),
    ativa: document.querySelector('#visoes a[aria-current="page"]')?.getAttribute('href') || '',
    menorFonte: Math.min(...fontes),
    larguraPagina: document.documentElement.scrollWidth,
    largura: window.innerWidth,
    caixaRola: caixas.some((c) => c.scrollWidth > c.clientWidth + 1),
    destacadas: [...raiz.querySelectorAll('tr.meu')].map((tr) => tr.textContent.replace(/\s+/g, ' ').trim()),
    linhasDoGrafico: raiz.querySelectorAll('svg line.meu-linha').length,
    cartao: cartao.hidden ? null : [cartao.querySelector('h2')?.textContent, ...[...cartao.querySelectorAll('dd')].map((d) => d.textContent)],
    aviso: document.getElementById('busca-aviso')?.textContent || '',
    versao: document.body.dataset.versao || '',
  };
});

async function abrirTelefone(navegador, tipo, tamanho) {
  const pagina = await navegador.newPage();
  pagina.erros = [];
  pagina.on('pageerror', (erro) => pagina.erros.push(String(erro)));
  await pagina.setViewport(tipo === 'chromium' ? { ...tamanho, isMobile: true, hasTouch: true } : tamanho);
  await pagina.goto(etapa.servidor.base + '/');
  await pagina.waitForFunction(() => document.body.dataset.pagina);
  return pagina;
}

async function procurar(pagina, texto) {
  await pagina.evaluate(() => { document.getElementById('busca').value = ''; });
  await pagina.type('#busca', texto);
  await pagina.keyboard.press('Enter');
}

for (const tipo of NAVEGADORES) {
  describe(tipo, () => {
    let navegador;
    before(async () => { navegador = await abrirNavegador(tipo); });
    after(async () => { await navegador?.close(); });

    for (const tamanho of [{ width: 360, height: 640 }, { width: 390, height: 844 }]) {
      test(`${tamanho.width}x${tamanho.height}: abas, texto, tabelas largas e Meu piloto`, async () => {
        const pagina = await abrirTelefone(navegador, tipo, tamanho);
        await pagina.evaluate(() => localStorage.clear());
        let m = await medir(pagina);
        assert.deepEqual(m.abas, VISOES);
        for (const visao of VISOES) {
          await pagina.click(`#visoes a[href="${visao}"]`);
          await pagina.waitForFunction((v) => document.body.dataset.pagina === v, {}, visao);
          m = await medir(pagina);
          assert.equal(m.ativa, visao);
          assert.ok(m.menorFonte >= 16, `${visao}: letra de ${m.menorFonte} px`);
          assert.ok(m.larguraPagina <= m.largura, `${visao}: a página rola de lado (${m.larguraPagina} > ${m.largura})`);
          assert.ok(m.caixaRola, `${visao}: nenhuma tabela larga rola dentro da sua caixa`);
        }
        // Two pilots are called Conceição; the number picks one.
        await procurar(pagina, 'conceicao');
        await pagina.waitForFunction(() => document.getElementById('busca-aviso').textContent);
        assert.match((await medir(pagina)).aviso, /^Mais de um piloto: 4 - Conceição Guimarães, 8 - Fábio Conceição\./);
        await procurar(pagina, '4');
        for (const [visao, cartao] of Object.entries(CARTAO_4)) {
          await pagina.click(`#visoes a[href="${visao}"]`);
          await pagina.waitForFunction((v) => document.body.dataset.pagina === v && document.body.dataset.destaques > 0, {}, visao);
          m = await medir(pagina);
          assert.deepEqual(m.cartao, ['4 - Conceição Guimarães', ...cartao], visao);
          assert.ok(m.destacadas.length > 0 && m.destacadas.every((t) => t.includes('Conceição Guimarães')), visao);
        }
        // The chart of the final draws the pilot's line apart.
        await pagina.click(`#visoes a[href="${VISOES[0]}"]`);
        await pagina.waitForFunction((v) => document.body.dataset.pagina === v && document.body.dataset.destaques > 0, {}, VISOES[0]);
        assert.ok((await medir(pagina)).linhasDoGrafico > 0);
        // Remembered on the phone: the page opened again shows the same pilot and view.
        await pagina.reload();
        await pagina.waitForFunction(() => document.body.dataset.pagina && document.body.dataset.destaques > 0);
        m = await medir(pagina);
        assert.equal(m.pagina, VISOES[0]);
        assert.deepEqual(m.cartao, ['4 - Conceição Guimarães', ...CARTAO_4[VISOES[0]]]);
        if (tipo === 'chromium') {
          // Dark as the phone is set: the page's light cells keep dark text.
          await pagina.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
          const cores = await pagina.evaluate(() => {
            const celula = [...document.getElementById('pagina').shadowRoot.querySelectorAll('td')]
              .find((td) => td.style.backgroundColor === 'rgb(245, 245, 245)');
            return [getComputedStyle(document.body).backgroundColor, getComputedStyle(celula).color];
          });
          assert.deepEqual(cores, ['rgb(18, 18, 18)', 'rgb(0, 0, 0)']);
        }
        assert.deepEqual(pagina.erros, []);
        await pagina.close();
      });
    }

    test('sem server-sent events, a página pergunta com ETag e a nova versão chega do mesmo jeito', async () => {
      const pagina = await navegador.newPage();
      await pagina.evaluateOnNewDocument(() => { delete window.EventSource; });
      const respostas = [];
      pagina.on('response', (r) => { if (r.url().endsWith('/estado.json')) respostas.push(r.status()); });
      await pagina.setViewport({ width: 390, height: 844 });
      await pagina.goto(etapa.servidor.base + '/');
      await pagina.waitForFunction(() => document.body.dataset.pagina);
      const antes = await pagina.evaluate(() => document.body.dataset.versao);
      // Nothing new yet: a look gets 304; then the file changes and a look brings the version.
      await esperar(() => respostas.includes(304));
      const texto = fs.readFileSync(arquivo, 'latin1');
      fs.writeFileSync(arquivo, Buffer.from(texto.replace('slot_1_laps=26', 'slot_1_laps=25'), 'latin1'));
      await pagina.waitForFunction((v) => document.body.dataset.versao !== v, { timeout: 30000 }, antes);
      fs.writeFileSync(arquivo, Buffer.from(texto, 'latin1'));
      await pagina.close();
    });

    test('uma nova versão chega sozinha, também depois de perder o servidor; o servidor calado dá o aviso', async () => {
      const pagina = await abrirTelefone(navegador, tipo, { width: 390, height: 844 });
      await procurar(pagina, '4');
      await pagina.click(`#visoes a[href="${VISOES[0]}"]`);
      await pagina.waitForFunction((v) => document.body.dataset.pagina === v && document.body.dataset.destaques > 0, {}, VISOES[0]);
      const antes = await medir(pagina);
      // Pilot 4 drives one lap more in the final's first heat: 122 laps, 4 behind the leader.
      const texto = fs.readFileSync(arquivo, 'latin1');
      const inicio = texto.indexOf('[race_3_1]');
      const secao = texto.slice(inicio, texto.indexOf('\n[', inicio + 1));
      const numero = /slot_(\d)_pilot_number=4\r?\n/.exec(secao)[1];
      const laps = new RegExp(`slot_${numero}_laps=(\\d+)`).exec(secao);
      const nova = secao.replace(laps[0], `slot_${numero}_laps=${Number(laps[1]) + 1}`);
      fs.writeFileSync(arquivo, Buffer.from(texto.replace(secao, nova), 'latin1'));
      await pagina.waitForFunction((v) => document.body.dataset.versao !== v, {}, antes.versao);
      await pagina.waitForFunction(() => document.querySelectorAll('#cartao dd')[1]?.textContent === '122');
      const m = await medir(pagina);
      assert.deepEqual(m.cartao, ['4 - Conceição Guimarães', '2º', '122', '5,0005', '-4 voltas']);
      // The server goes away (a phone out of the Wi-Fi sees the same) and comes back on the same
      // address with another version: the page reconnects and catches up by itself.
      const porta = Number(new URL(etapa.servidor.base).port);
      await etapa.servidor.parar();
      fs.writeFileSync(arquivo, ETAPA);
      etapa.servidor = await iniciarServidor(arquivo, porta);
      await pagina.waitForFunction(() => document.querySelectorAll('#cartao dd')[1]?.textContent === '121');
      assert.notEqual(await pagina.evaluate(() => document.body.dataset.versao), m.versao);
      // A minute and more without a word from the server, as the page's clock sees it.
      await pagina.evaluate(() => {
        const agora = Date.now.bind(Date);
        Date.now = () => agora() + 61000;
      });
      await pagina.waitForFunction(() => !document.getElementById('aviso').hidden);
      assert.match(await pagina.$eval('#aviso', (e) => e.textContent), /os dados podem estar desatualizados/);
      await pagina.close();
    });
  });
}

