// The TV page of acompanhar --servir in headless Chromium and Firefox: the index viewer with the
// phone address in a corner, as a QR code and in words, beside the leaderboard (no row under it),
// and a new version of the file on the screen without waiting for the viewer's own look.
//   GR_BIN=build/dev/bin node --test tests/apps/server/
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import { ETAPA, servirEtapa } from './servidor.mjs';

const require = createRequire(import.meta.url);
const { NAVEGADORES, abrirNavegador } = require('../web/navegador.js');

const etapa = servirEtapa('gr-telao-servidor-');
const { arquivo } = etapa;

for (const tipo of NAVEGADORES) {
  test(`${tipo}: o QR code do celular num canto, e cada versão na hora`, async () => {
    const navegador = await abrirNavegador(tipo);
    try {
      const pagina = await navegador.newPage();
      // The viewer looks for news every 5 s by itself; an hour shows that the push brought it.
      // Ten rows on a low screen reach down beside the corner.
      await pagina.setViewport({ width: 1280, height: 480 });
      await pagina.goto(etapa.servidor.base + '/telao#visao=etapa_Geral%28Semis%29.htm&intervalo=3600');
      await pagina.waitForFunction(() => document.getElementById('gr-qr')?.querySelector('svg'));
      const canto = await pagina.evaluate(() => {
        const caixa = document.getElementById('gr-celular').getBoundingClientRect();
        const linhas = [...document.querySelectorAll('#classificacao tbody tr')].map((l) => l.getBoundingClientRect());
        return {
          url: document.getElementById('gr-celular').dataset.url,
          endereco: document.getElementById('gr-endereco').textContent,
          qr: document.querySelector('#gr-qr svg').getBoundingClientRect().width,
          linhas: linhas.length,
          sobrepostas: linhas.filter((r) => r.right > caixa.left && r.bottom > caixa.top).length,
        };
      });
      assert.equal(canto.url, etapa.servidor.base + '/');
      assert.equal(canto.endereco, etapa.servidor.base.replace('http://', ''));
      assert.ok(canto.qr >= 150, `QR code de ${canto.qr} px`);
      assert.equal(canto.linhas, 10);
      assert.equal(canto.sobrepostas, 0);
      const antes = await pagina.evaluate(() => GR_VISOR.estado().versao);
      fs.writeFileSync(arquivo, Buffer.from(ETAPA.toString('latin1').replace('slot_1_laps=26', 'slot_1_laps=27'), 'latin1'));
      await pagina.waitForFunction((v) => GR_VISOR.estado().versao !== v, { timeout: 20000 }, antes);
      fs.writeFileSync(arquivo, ETAPA);
    } finally {
      await navegador.close();
    }
  });
}
