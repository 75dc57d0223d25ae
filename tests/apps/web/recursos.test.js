// The site's features beyond the pages, in each browser that has them: the championship panel, the
// data download, printing, the phone layout, and following a race file as the timer rewrites it.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test, before, after } = require('node:test');
const { RAIZ, BIN, EXEMPLOS, pastaTemporaria, exportar, campeonatoExportado, lerZip } = require('./comum.js');
const { SITE, NAVEGADORES, abrirNavegador, abrirSite, abrirTelao, carregarNoSite, baixado, servirSite, quadroMostra } = require('./navegador.js');

const TEMP = pastaTemporaria('gr-recursos-');
// The archives each browser made, by what and which browser: the same files give the same bytes.
const ZIPS = new Map();
const CLI = path.join(BIN, 'gerador-relatorio-cli');
const TEMPORADA = path.join(RAIZ, 'tests/core/championship/data/temporada');
const ETAPA = path.join(EXEMPLOS, 'etapa.ini');
const GRANDE = path.join(EXEMPLOS, 'grande.ini');

// The versions of a race file as the timer writes it: the second does not load (a mean with a
// point); the third has one lap more in the first race.
const ORIGINAL = fs.readFileSync(ETAPA);
const QUEBRADA = Buffer.from(ORIGINAL.toString('latin1').replace('3=27,8', '3=25.5'), 'latin1');
const MAIS_UMA_VOLTA = Buffer.from(ORIGINAL.toString('latin1').replace('slot_1_laps=26', 'slot_1_laps=27'), 'latin1');

async function caixaAberta(pagina) {
  await pagina.waitForFunction(() => document.getElementById('Caixa').open);
  const texto = await pagina.$eval('#Caixa_Texto', (e) => e.textContent);
  await pagina.click('#Caixa_OK');
  await pagina.waitForFunction(() => !document.getElementById('Caixa').open);
  return texto;
}

for (const tipo of NAVEGADORES) {
  describe(tipo, () => {
    let navegador;

    before(async () => {
      navegador = await abrirNavegador(tipo);
    });

    after(async () => {
      await navegador?.close();
    });

    test('o painel do campeonato: etapas escolhidas, reordenadas e soltas, regras lembradas, página e planilha do exportador', async () => {
      const pagina = await abrirSite(navegador);
      await pagina.evaluate(() => localStorage.clear());
      await pagina.click('#BT_Campeonato');
      await pagina.waitForFunction(() => document.getElementById('Form_Campeonato').open);
      // The default rules, and no stage yet: OK refuses.
      assert.deepEqual(await pagina.evaluate(() => ['ED_Nome', 'ED_Pontos', 'SE_Descartes', 'SE_Volta_Rapida']
        .map((id) => document.getElementById(id).value)), ['Campeonato', '25,20,16,13,11,10,9,8,7,6,5,4,3,2,1', '0', '0']);
      await pagina.click('#BT_Campeonato_OK');
      assert.equal(await caixaAberta(pagina), 'Escolha ao menos uma etapa.');
      // Three stages chosen at once, one dropped; then etapa3 goes up to first and the dropped one is removed.
      const entrada = await pagina.$('#AddDialog');
      await entrada.uploadFile(...['etapa1', 'etapa2', 'etapa3'].map((n) => path.join(TEMPORADA, `${n}.ini`)));
      await pagina.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 3);
      await pagina.evaluate((texto) => {
        const transferencia = new DataTransfer();
        transferencia.items.add(new File([Uint8Array.from(atob(texto), (c) => c.charCodeAt(0))], 'etapa.ini'));
        const painel = document.getElementById('Form_Campeonato');
        for (const tipoEvento of ['dragover', 'drop']) {
          painel.dispatchEvent(new DragEvent(tipoEvento, { dataTransfer: transferencia, bubbles: true, cancelable: true }));
        }
      }, ORIGINAL.toString('base64'));
      await pagina.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 4);
      await pagina.select('#LB_Etapas', '2');
      await pagina.click('#BT_Subir');
      await pagina.click('#BT_Subir');
      await pagina.select('#LB_Etapas', '3');
      await pagina.click('#BT_Remover');
      assert.deepEqual(await pagina.$$eval('#LB_Etapas option', (os) => os.map((o) => o.textContent)),
        ['E1 - etapa3.ini', 'E2 - etapa1.ini', 'E3 - etapa2.ini']);
      // The rules of the exporter's call below.
      for (const [id, valor] of [['#ED_Nome', 'Copa Ação & Cia'], ['#ED_Pontos', '10, 8,6,5'], ['#SE_Descartes', '1'],
        ['#SE_Volta_Rapida', '2']]) {
        await pagina.$eval(id, (e) => {
          e.value = '';
        });
        await pagina.type(id, valor);
      }
      await pagina.click('#BT_Campeonato_OK');
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.campeonato === '1');
      // The stages out of date order, as the exporter says it, then the season's own message: names
      // that differ only in accents.
      assert.equal(await caixaAberta(pagina), 'as etapas não estão em ordem de data: E1 (etapa3.ini, 14/03/2027) antes ' +
        'de E2 (etapa1.ini, 10/01/2027)\nnomes que diferem só nos acentos, talvez o mesmo piloto: "Fabio" e "Fábio"');
      const esperado = campeonatoExportado(['etapa3', 'etapa1', 'etapa2'].map((n) => path.join(TEMPORADA, `${n}.ini`)),
        ['--pontos', '10,8,6,5', '--descartes', '1', '--volta-rapida', '2', '--nome', 'Copa Ação & Cia'], path.join(TEMP, `camp_${tipo}`));
      assert.ok(await quadroMostra(pagina, esperado.embutida));
      assert.equal(await pagina.$eval('#BT_Planilha', (b) => b.disabled), false);
      // "Baixar Dados" gives campeonato.json here.
      assert.equal(await pagina.$eval('#BT_Dados', (b) => b.disabled), false);
      await pagina.click('#BT_Baixar');
      assert.ok((await baixado(pagina, 'campeonato.htm')).equals(esperado.navegador));
      await pagina.click('#BT_Planilha');
      assert.ok((await baixado(pagina, 'campeonato.csv')).equals(esperado.csv));
      // Remembered in this browser: a new tab finds the same stages and rules.
      const outra = await abrirSite(navegador);
      await outra.click('#BT_Campeonato');
      await outra.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 3);
      assert.deepEqual(await outra.evaluate(() => ['ED_Nome', 'ED_Pontos', 'SE_Descartes', 'SE_Volta_Rapida']
        .map((id) => document.getElementById(id).value)), ['Copa Ação & Cia', '10, 8,6,5', '1', '2']);
      // A stage that does not load is named in the box, and the page on show stays.
      await outra.$eval('#ED_Pontos', (e) => {
        e.value = '1,x';
      });
      await outra.click('#BT_Campeonato_OK');
      assert.match(await caixaAberta(outra), /^Pontos inválidos/);
      await outra.$eval('#ED_Pontos', (e) => {
        e.value = '3,2,1';
      });
      await (await outra.$('#AddDialog')).uploadFile(path.join(TEMPORADA, 'quebrada.ini'));
      await outra.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 4);
      await outra.click('#BT_Campeonato_OK');
      assert.equal(await caixaAberta(outra), 'E4 (quebrada.ini): Arquivo Inválido!!! (não é um arquivo de corrida válido)');
      assert.equal(await outra.$eval('#Browser', (q) => q.dataset.campeonato), undefined);
      assert.deepEqual([...pagina.erros, ...outra.erros], []);
      await outra.close();
      await pagina.close();
    });

    // Three stages of five: the standings with each pilot's chance; "E se…" turns the frame to the
    // what-if page and back; both are the exporter's --etapas 5 --e-se files.
    test('o painel do campeonato com etapas previstas e "E se…": as páginas do exportador, lembradas', async () => {
      const etapas = ['etapa1', 'etapa2', 'etapa3'].map((n) => path.join(TEMPORADA, `${n}.ini`));
      const esperado = {};
      for (const [variante, extra] of [['navegador', []], ['embutida', ['--embutida']]]) {
        const destino = path.join(TEMP, `e_se_${tipo}`, variante);
        execFileSync(CLI, ['campeonato', ...etapas, '--saida', destino, '--etapas', '5', '--descartes', '1', '--volta-rapida', '1',
          '--e-se', ...extra], { stdio: 'ignore' });
        esperado[variante] = ['campeonato.htm', 'campeonato_e_se.htm'].map((nome) => fs.readFileSync(path.join(destino, nome)));
      }
      assert.match(new TextDecoder('windows-1252').decode(esperado.embutida[0]), /basta chegar em 4º na próxima etapa/);
      const pagina = await abrirSite(navegador);
      await pagina.evaluate(() => localStorage.clear());
      await pagina.click('#BT_Campeonato');
      await pagina.waitForFunction(() => document.getElementById('Form_Campeonato').open);
      await (await pagina.$('#AddDialog')).uploadFile(...etapas);
      await pagina.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 3);
      for (const [id, valor] of [['#SE_Etapas', '5'], ['#SE_Descartes', '1'], ['#SE_Volta_Rapida', '1']]) {
        await pagina.$eval(id, (e) => {
          e.value = '';
        });
        await pagina.type(id, valor);
      }
      await pagina.click('#CK_E_Se');
      await pagina.click('#BT_Campeonato_OK');
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.campeonato === '1');
      await caixaAberta(pagina); // the season's own message on the names
      assert.ok(await quadroMostra(pagina, esperado.embutida[0]));
      const botao = () => pagina.$eval('#BT_E_Se', (b) => [b.hidden, b.disabled, b.textContent]);
      assert.deepEqual(await botao(), [false, false, 'E se…']);
      await pagina.click('#BT_E_Se');
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.campeonato === '2');
      assert.ok(await quadroMostra(pagina, esperado.embutida[1]));
      assert.deepEqual(await botao(), [false, false, 'Classificação']);
      await pagina.click('#BT_Baixar');
      assert.ok((await baixado(pagina, 'campeonato_e_se.htm')).equals(esperado.navegador[1]));
      await pagina.click('#BT_E_Se');
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.campeonato === '3');
      assert.ok(await quadroMostra(pagina, esperado.embutida[0]));
      await pagina.click('#BT_Baixar');
      assert.ok((await baixado(pagina, 'campeonato.htm')).equals(esperado.navegador[0]));
      // Remembered; fewer stages planned than chosen is refused in the core's words.
      const outra = await abrirSite(navegador);
      await outra.click('#BT_Campeonato');
      await outra.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 3);
      assert.deepEqual(await outra.evaluate(() => [document.getElementById('SE_Etapas').value,
        document.getElementById('CK_E_Se').checked]), ['5', true]);
      await outra.$eval('#SE_Etapas', (e) => {
        e.value = '2';
      });
      await outra.click('#BT_Campeonato_OK');
      assert.equal(await caixaAberta(outra), 'Etapas previstas 2: o campeonato já tem 3 etapas; diga quantas a temporada terá ao todo');
      assert.equal(await outra.$eval('#Browser', (q) => q.dataset.campeonato), undefined);
      // A view of an event brings the button away.
      await carregarNoSite(pagina, ETAPA);
      assert.deepEqual(await botao(), [true, true, 'E se…']);
      assert.deepEqual([...pagina.erros, ...outra.erros], []);
      await outra.close();
      await pagina.close();
    });

    test('o painel do campeonato com classes, recordes e páginas dos pilotos: os arquivos do exportador, lembrados', async () => {
      const pagina = await abrirSite(navegador);
      await pagina.evaluate(() => localStorage.clear());
      const pasta = path.join(TEMP, `classes_${tipo}`);
      fs.mkdirSync(pasta, { recursive: true });
      const roster = path.join(pasta, 'classes.csv');
      fs.writeFileSync(roster, '\uFEFFPiloto;Classe\r\nAna Paula;Pro\r\n"Bruno; o Rápido";Pro\r\nfábio;Novatos\r\nNinguém;Novatos\r\n');
      const ruim = path.join(pasta, 'ruim.csv');
      fs.writeFileSync(ruim, 'Nome;Classe\r\n');
      const etapas = ['etapa1', 'etapa2', 'etapa3'].map((n) => path.join(TEMPORADA, `${n}.ini`));
      await pagina.click('#BT_Campeonato');
      await pagina.waitForFunction(() => document.getElementById('Form_Campeonato').open);
      assert.deepEqual(await pagina.evaluate(() => [document.getElementById('ED_Classes').value,
        document.getElementById('BT_Classes_Remover').disabled, document.getElementById('CK_Recordes').checked,
        document.getElementById('CK_Pilotos').checked]), ['', true, false, false]);
      await (await pagina.$('#AddDialog')).uploadFile(...etapas);
      await pagina.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 3);
      await (await pagina.$('#ClassesDialog')).uploadFile(roster);
      await pagina.waitForFunction(() => document.getElementById('ED_Classes').value === 'classes.csv');
      await pagina.click('#CK_Recordes');
      await pagina.click('#CK_Pilotos');
      await pagina.click('#BT_Campeonato_OK');
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.campeonato === '1');
      assert.equal(await caixaAberta(pagina), [
        'nomes que diferem só nos acentos, talvez o mesmo piloto: "Fábio" e "Fabio"',
        'pilotos em nenhuma classe: "Carla "Turbo"", "Davi & Cia", "Édson Müller" e "Fabio"',
        'pilotos do arquivo de classes que não correram: "Ninguém"'].join('\n'));
      // The class tables and the records on the page shown, as the exporter writes it.
      const opcoes = ['--classes', roster, '--recordes', '--dados', '--pilotos'];
      const embutida = path.join(pasta, 'embutida');
      execFileSync(CLI, ['campeonato', ...etapas, '--saida', embutida, ...opcoes, '--embutida'], { stdio: 'ignore' });
      assert.ok(await quadroMostra(pagina, fs.readFileSync(path.join(embutida, 'campeonato.htm'))));
      assert.deepEqual(await pagina.$eval('#Browser', (q) => ['Pro', 'Novatos'].map((classe) =>
        q.contentDocument.body.textContent.includes(`Classificação da classe ${classe} (3 etapas)`))), [true, true]);
      const destino = path.join(pasta, 'navegador');
      const escritos = execFileSync(CLI, ['campeonato', ...etapas, '--saida', destino, ...opcoes], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
        .split('\n').filter((linha) => linha !== '');
      const exportado = (nome) => fs.readFileSync(path.join(destino, nome));
      await pagina.click('#BT_Baixar');
      assert.ok((await baixado(pagina, 'campeonato.htm')).equals(exportado('campeonato.htm')));
      await pagina.click('#BT_Planilha');
      for (const nome of ['campeonato.csv', 'campeonato_Pro.csv', 'campeonato_Novatos.csv']) {
        assert.ok((await baixado(pagina, nome)).equals(exportado(nome)), nome);
      }
      assert.equal(await pagina.$eval('#BT_Dados', (b) => b.disabled), false);
      await pagina.click('#BT_Dados');
      assert.ok((await baixado(pagina, 'campeonato.json')).equals(exportado('campeonato.json')));
      // One archive: campeonato.htm and the pilots' pages in "pilotos/", where its links point.
      assert.equal(await pagina.$eval('#BT_Pilotos', (b) => b.hidden || b.disabled), false);
      await pagina.click('#BT_Pilotos');
      const relativo = (e) => path.relative(destino, e).split(path.sep).join('/');
      const paginasPilotos = escritos.filter((e) => path.basename(path.dirname(e)) === 'pilotos');
      assert.equal(paginasPilotos.length, 7);
      const pilotos = await baixado(pagina, 'pilotos.zip');
      ZIPS.set(`pilotos ${tipo}`, pilotos);
      const esperados = (nomes) => nomes.map((nome) => [nome, exportado(nome).toString('base64'), [1980, 1, 1, 0, 0, 0]]);
      const lidos = (bytes) => lerZip(bytes).map(([nome, conteudo, data]) => [nome, conteudo.toString('base64'), data]);
      assert.deepEqual(lidos(pilotos), esperados(['campeonato.htm', ...paginasPilotos.map(relativo)]));
      // "Baixar Tudo": every file the exporter wrote for this season, in one archive.
      await pagina.click('#BT_Tudo');
      const tudo = await baixado(pagina, 'campeonato.zip');
      ZIPS.set(`campeonato ${tipo}`, tudo);
      assert.deepEqual(lidos(tudo).map(([nome]) => nome).sort(), escritos.map(relativo).sort());
      assert.deepEqual(lidos(tudo).sort(), esperados(escritos.map(relativo)).sort());
      // Remembered in this browser; a roster that cannot be read is named in a box and the page stays.
      const outra = await abrirSite(navegador);
      await outra.click('#BT_Campeonato');
      await outra.waitForFunction(() => document.getElementById('LB_Etapas').options.length === 3);
      assert.deepEqual(await outra.evaluate(() => [document.getElementById('ED_Classes').value,
        document.getElementById('BT_Classes_Remover').disabled, document.getElementById('CK_Recordes').checked,
        document.getElementById('CK_Pilotos').checked]), ['classes.csv', false, true, true]);
      await (await outra.$('#ClassesDialog')).uploadFile(ruim);
      await outra.waitForFunction(() => document.getElementById('ED_Classes').value === 'ruim.csv');
      await outra.click('#BT_Campeonato_OK');
      assert.equal(await caixaAberta(outra), 'ruim.csv: linha 1 do arquivo de classes: o cabeçalho deve ser "Piloto;Classe"');
      assert.equal(await outra.$eval('#Browser', (q) => q.dataset.campeonato), undefined);
      // Without the roster and the pilots' pages: the plain standings, and no "Baixar Pilotos".
      await outra.click('#BT_Campeonato');
      await outra.waitForFunction(() => document.getElementById('Form_Campeonato').open);
      await outra.click('#BT_Classes_Remover');
      assert.equal(await outra.$eval('#ED_Classes', (e) => e.value), '');
      await outra.click('#CK_Recordes');
      await outra.click('#CK_Pilotos');
      await outra.click('#BT_Campeonato_OK');
      await outra.waitForFunction(() => document.getElementById('Browser').dataset.campeonato === '1');
      await caixaAberta(outra);
      const simples = path.join(pasta, 'simples');
      execFileSync(CLI, ['campeonato', ...etapas, '--saida', simples, '--embutida'], { stdio: 'ignore' });
      assert.ok(await quadroMostra(outra, fs.readFileSync(path.join(simples, 'campeonato.htm'))));
      assert.equal(await outra.$eval('#BT_Pilotos', (b) => b.hidden), true);
      assert.deepEqual([...pagina.erros, ...outra.erros], []);
      await outra.close();
      await pagina.close();
    });

    test('"Baixar Tudo" baixa num .zip as páginas, os CSV e o JSON que o exportador grava', async () => {
      const pagina = await abrirSite(navegador);
      await carregarNoSite(pagina, GRANDE);
      await pagina.click('#CK_Progressao');
      await pagina.waitForFunction(() => !document.getElementById('CK_Progressao').checked);
      const opcoes = await pagina.evaluate(() => window.Janela.opcoes());
      await pagina.click('#BT_Tudo');
      const zip = await baixado(pagina, 'grande.zip');
      ZIPS.set(`grande ${tipo}`, zip);
      const pasta = path.join(TEMP, `tudo_${tipo}`);
      const escritos = exportar(GRANDE, opcoes, true, pasta, ['--dados', '--analise']).map((e) => path.basename(e));
      const lidos = lerZip(zip);
      assert.deepEqual(lidos.map(([nome]) => nome).sort(), escritos.sort());
      for (const [nome, bytes, data] of lidos) {
        assert.ok(bytes.equals(fs.readFileSync(path.join(pasta, nome))), nome);
        assert.deepEqual(data, [1980, 1, 1, 0, 0, 0]);
      }
      await pagina.close();
    });

    test('"Baixar Dados" baixa o CSV da visão e o JSON do evento, os do exportador', async () => {
      const pagina = await abrirSite(navegador);
      await carregarNoSite(pagina, ETAPA);
      await pagina.evaluate(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
        .find((b) => b.textContent === 'Semifinal B').click());
      await pagina.click('#BT_Dados');
      const pasta = path.join(TEMP, `dados_${tipo}`);
      execFileSync(CLI, ['exportar', ETAPA, '--saida', pasta, '--dados'], { stdio: 'ignore' });
      assert.ok((await baixado(pagina, 'etapa_Semifinal B.csv')).equals(fs.readFileSync(path.join(pasta, 'etapa_Semifinal B.csv'))));
      assert.ok((await baixado(pagina, 'etapa.json')).equals(fs.readFileSync(path.join(pasta, 'etapa.json'))));
      await pagina.close();
    });

    test('"Imprimir" imprime com as regras do PDF: A4, linhas inteiras, cores, paisagem quando larga', async () => {
      const pagina = await abrirSite(navegador);
      const folhas = [];
      for (const [arquivo, folha] of [[path.join(EXEMPLOS, 'corrida_unica.ini'), 'retrato'], [GRANDE, 'paisagem']]) {
        await carregarNoSite(pagina, arquivo);
        await pagina.evaluate(() => {
          const quadro = document.getElementById('Browser');
          quadro.contentWindow.print = () => {
            quadro.dataset.impressoes = String(Number(quadro.dataset.impressoes || 0) + 1);
          };
        });
        const antes = await pagina.$eval('#Browser', (q) => Number(q.dataset.impressoes || 0));
        await pagina.click('#BT_Imprimir');
        await pagina.waitForFunction((n) => Number(document.getElementById('Browser').dataset.impressoes || 0) > n, {}, antes);
        folhas.push([await pagina.$eval('#Browser', (q) => q.dataset.folha), folha]);
        assert.match(await pagina.$eval('#Browser', (q) => q.contentDocument.getElementById('__gerador_relatorio_impressao').textContent),
          new RegExp(`@page \\{ size: A4 ${folha === 'paisagem' ? 'landscape' : 'portrait'}; margin: 10mm; \\}`));
      }
      assert.deepEqual(folhas.map(([obtida]) => obtida), folhas.map(([, esperada]) => esperada));
      // Under print media, rows are never split and the lane colours are printed; on screen, nothing changes.
      const regras = () => pagina.evaluate(() => {
        const quadro = document.getElementById('Browser').contentDocument;
        const linha = quadro.querySelector('tr');
        const estilo = quadro.defaultView.getComputedStyle(linha);
        return [estilo.breakInside, estilo.printColorAdjust || estilo.webkitPrintColorAdjust];
      });
      assert.notEqual((await regras())[0], 'avoid');
      // Firefox's remote protocol has no print emulation: there the print rules are applied to the screen.
      const emular = (ligar) => (tipo === 'chromium' ? pagina.emulateMediaType(ligar ? 'print' : null) : pagina.evaluate((l) => {
        const regrasImpressao = document.getElementById('Browser').contentDocument.getElementById('__gerador_relatorio_impressao');
        regrasImpressao.media = l ? 'all' : 'print';
      }, ligar));
      await emular(true);
      assert.deepEqual(await regras(), ['avoid', 'exact']);
      await emular(false);
      await pagina.close();
    });

    test('Ctrl+P, na janela ou na página, imprime o que "Imprimir" imprime: a Final de 4 pilotos numa folha', async () => {
      const pagina = await abrirSite(navegador);
      await carregarNoSite(pagina, ETAPA);
      await pagina.evaluate(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
        .find((b) => b.textContent === 'Final').click());
      await pagina.evaluate(() => {
        const quadro = document.getElementById('Browser');
        window.print = () => {
          document.body.dataset.impressoesJanela = String(Number(document.body.dataset.impressoesJanela || 0) + 1);
        };
        quadro.contentWindow.print = () => {
          quadro.dataset.impressoes = String(Number(quadro.dataset.impressoes || 0) + 1);
          // What the sheet gets: the page as prepared for print, with its print rules.
          quadro.dataset.impresso = quadro.contentDocument.documentElement.outerHTML;
        };
      });
      const impressoes = (n) => pagina.waitForFunction((m) => Number(document.getElementById('Browser').dataset.impressoes || 0) === m, {}, n);
      await pagina.click('#BT_Imprimir');
      await impressoes(1);
      const peloBotao = await pagina.$eval('#Browser', (q) => q.dataset.impresso);
      await pagina.focus('#BT_Abrir');
      await pagina.keyboard.down('Control');
      await pagina.keyboard.press('p');
      await pagina.keyboard.up('Control');
      await impressoes(2);
      // With the focus inside the page.
      await pagina.evaluate(() => document.getElementById('Browser').contentWindow.focus());
      const quadro = await (await pagina.$('#Browser')).contentFrame();
      await quadro.focus('body');
      await pagina.keyboard.down('Control');
      await pagina.keyboard.press('p');
      await pagina.keyboard.up('Control');
      await impressoes(3);
      assert.equal(await pagina.$eval('#Browser', (q) => q.dataset.impresso), peloBotao);
      assert.equal(await pagina.evaluate(() => document.body.dataset.impressoesJanela), undefined);
      // The table's title and header rows head every sheet.
      assert.equal(await pagina.$eval('#Browser', (q) => q.contentDocument.querySelector('table > thead').rows.length), 2);
      if (tipo === 'chromium') {
        // The browser's own PDF of what was sent to print: one portrait sheet, chart under the table.
        const folha = await navegador.newPage();
        await folha.setContent(peloBotao);
        const pdf = Buffer.from(await folha.pdf({ preferCSSPageSize: true, printBackground: true })).toString('latin1');
        assert.equal(pdf.match(/\/Type\s*\/Page(?![s\w])/g).length, 1);
        await folha.close();
      }
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });

    // Read from the page on a phone: every view's text at 16 px or more, a table wider than the
    // screen scrolled inside the frame (never cut, never widening the window), the chart's names
    // each beside its position, and every field and button of the championship panel on screen.
    for (const [largura, altura] of [[390, 844], [360, 640]]) {
      test(`num telefone de ${largura}×${altura}: texto de 16 px, tabelas roladas no quadro, legenda alinhada, painel do campeonato inteiro`, async () => {
        const toque = tipo === 'chromium' ? { hasTouch: true, isMobile: true } : {};
        const pagina = await abrirSite(navegador, { width: largura, height: altura, ...toque });
        await carregarNoSite(pagina, GRANDE);
        const visoes = await pagina.$$eval('#CB_Visoes option', (os) => os.map((o) => o.value));
        assert.equal(visoes.length, 14);
        for (const visao of visoes) {
          await pagina.select('#CB_Visoes', visao);
          await pagina.waitForFunction((v) => document.getElementById('Browser').dataset.visao === v, {}, visao);
          const medidas = await pagina.evaluate(() => {
            const quadro = document.getElementById('Browser');
            const documento = quadro.contentDocument;
            let menor = Infinity;
            for (const elemento of documento.body.querySelectorAll('*')) {
              const temTexto = Array.from(elemento.childNodes).some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
              if (temTexto && !elemento.closest('svg')) {
                menor = Math.min(menor, parseFloat(documento.defaultView.getComputedStyle(elemento).fontSize));
              }
            }
            const direita = Math.max(...Array.from(documento.querySelectorAll('table'), (t) => t.getBoundingClientRect().right));
            const raiz = documento.defaultView.getComputedStyle(documento.documentElement);
            return {
              menor,
              alcance: documento.documentElement.scrollWidth >= direita - 1,
              rola: !['hidden', 'clip'].includes(raiz.overflowX),
              janela: document.documentElement.scrollWidth,
              quadro: quadro.getBoundingClientRect().right,
            };
          });
          assert.ok(medidas.menor >= 16, `visão ${visao}: texto de ${medidas.menor} px`);
          assert.deepEqual([medidas.alcance, medidas.rola], [true, true], `visão ${visao}`);
          assert.ok(medidas.janela <= largura && medidas.quadro <= largura, `visão ${visao}: ${JSON.stringify(medidas)}`);
        }
        // "Geral (Finais)": 16 pilots; the positions, the names and the totals share each row's top.
        await pagina.select('#CB_Visoes', visoes[0]);
        await pagina.waitForFunction((v) => document.getElementById('Browser').dataset.visao === v, {}, visoes[0]);
        const colunas = await pagina.evaluate(() => Array.from(
          document.getElementById('Browser').contentDocument.querySelectorAll('table table'),
          (t) => Array.from(t.rows, (l) => Math.round(l.getBoundingClientRect().top))));
        assert.equal(colunas.length, 3);
        assert.equal(colunas[0].length, 16);
        for (const coluna of colunas.slice(1)) {
          assert.deepEqual(coluna, colunas[0]);
        }
        await pagina.click('#BT_Menu');
        await pagina.click('#BT_Campeonato');
        await pagina.waitForFunction(() => document.getElementById('Form_Campeonato').open);
        const fora = await pagina.evaluate((l) => {
          const painel = document.getElementById('Form_Campeonato');
          const caixa = painel.getBoundingClientRect();
          return Array.from(painel.querySelectorAll('input:not([type="file"]), button, select'))
            .filter((e) => {
              const r = e.getBoundingClientRect();
              return r.left < Math.max(0, caixa.left) || r.right > Math.min(l, caixa.right);
            })
            .map((e) => e.id);
        }, largura);
        assert.deepEqual(fora, []);
        assert.deepEqual(pagina.erros, []);
        await pagina.close();
      });
    }

    // The splash's own timer is held back here, so only the page can close it.
    test('a abertura sai de cima assim que a primeira página aparece', async () => {
      const pagina = await navegador.newPage();
      await pagina.evaluateOnNewDocument(() => {
        const original = window.setTimeout;
        window.setTimeout = (funcao, ms, ...resto) => (ms === 2000 ? 0 : original(funcao, ms, ...resto));
      });
      await pagina.goto('file://' + SITE);
      await pagina.waitForFunction(() => document.getElementById('TX_Versao').textContent !== '');
      assert.equal(await pagina.$eval('#Form_Splash', (s) => getComputedStyle(s).visibility), 'visible');
      await carregarNoSite(pagina, ETAPA);
      assert.equal(await pagina.$eval('#Form_Splash', (s) => getComputedStyle(s).visibility), 'hidden');
      await pagina.close();
    });

    test('num telefone de 390×844 o quadro ocupa a largura e as visões vêm de uma lista', async () => {
      const pagina = await abrirSite(navegador, { width: 390, height: 844 });
      await carregarNoSite(pagina, ETAPA);
      const medidas = await pagina.evaluate(() => {
        const quadro = document.getElementById('Browser').getBoundingClientRect();
        const visivel = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
        return {
          quadro: quadro.width / window.innerWidth,
          alturaQuadro: quadro.height / window.innerHeight,
          larguraDocumento: document.documentElement.scrollWidth,
          comandos: visivel('Comandos'),
          botoesVisao: visivel('Painel_Auxiliar'),
          lista: Array.from(document.getElementById('CB_Visoes').options, (o) => o.textContent),
          escolhida: document.getElementById('CB_Visoes').value,
        };
      });
      assert.ok(medidas.quadro >= 0.9, `quadro com ${medidas.quadro} da largura`);
      assert.ok(medidas.alturaQuadro >= 0.8, `quadro com ${medidas.alturaQuadro} da altura`);
      assert.ok(medidas.larguraDocumento <= 390, `documento com ${medidas.larguraDocumento} px`);
      assert.deepEqual([medidas.comandos, medidas.botoesVisao], [false, false]);
      assert.deepEqual(medidas.lista, ['Final', 'Geral (Semis)', 'Semifinal A', 'Semifinal B', 'Tomada', 'Análise']);
      assert.equal(medidas.escolhida, '2');
      await pagina.select('#CB_Visoes', '-1');
      await pagina.waitForFunction(() => document.getElementById('Browser').dataset.visao === '-1');
      // The menu shows the commands and the options; a command closes it.
      await pagina.click('#BT_Menu');
      assert.equal(await pagina.$eval('#Comandos', (c) => getComputedStyle(c).display), 'flex');
      assert.equal(await pagina.$eval('#CK_Progressao', (c) => c.getBoundingClientRect().width > 0), true);
      await pagina.click('#BT_Dados');
      await pagina.waitForFunction(() => getComputedStyle(document.getElementById('Comandos')).display === 'none');
      // The wide page scrolls inside the frame.
      assert.equal(await pagina.$eval('#Browser', (q) => q.contentDocument.documentElement.scrollWidth > q.clientWidth), true);
      await pagina.close();
    });

    test('o telão: classificação da visão para a TV, texto de 28 px ou mais, rolagem por linhas inteiras, a página na largura, a corrida que mudou primeiro', async () => {
      const pagina = await abrirSite(navegador);
      await carregarNoSite(pagina, GRANDE);
      const telao = await abrirTelao(navegador, () => pagina.click('#BT_Telao'));
      await telao.setViewport({ width: 1920, height: 1080 });
      // The first view of grande.ini, its rows as the CSV of that view gives them.
      const g = await require('./comum.js').GeradorRelatorio();
      const carga = g.carregar(new Uint8Array(fs.readFileSync(GRANDE)), 'grande.ini');
      const csv = new TextDecoder().decode(g.csv(carga.visoes[0].visao)).replace(/^\uFEFF/, '').trim().split('\r\n').slice(1)
        .map((linha) => linha.split(';').slice(0, 3).join('|'));
      const medidas = await telao.evaluate(() => {
        const linhas = Array.from(document.querySelectorAll('#classificacao tbody tr'));
        const piloto = linhas[0].querySelector('.piloto');
        const faixa = document.createRange();
        faixa.selectNodeContents(piloto);
        return {
          linhas: linhas.map((l) => Array.from(l.cells).slice(0, 3).map((c) => c.textContent).join('|')),
          fonte: parseFloat(getComputedStyle(piloto).fontSize),
          alturaTexto: faixa.getBoundingClientRect().height,
          largura: document.getElementById('classificacao').getBoundingClientRect().width / window.innerWidth,
          visao: document.body.dataset.visao,
        };
      });
      assert.deepEqual(medidas.linhas, csv);
      assert.equal(medidas.visao, String(carga.visoes[0].visao));
      assert.ok(medidas.fonte >= 28 && medidas.alturaTexto >= 28, `texto de ${medidas.fonte} px (${medidas.alturaTexto} px de altura)`);
      assert.ok(medidas.largura >= 0.99, `tabela com ${medidas.largura} da largura`);
      g.carregar(new Uint8Array(0), '');
      // More rows than fit (Tomada: every pilot): they come by whole rows.
      await pagina.evaluate(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button')).find((b) => b.textContent === 'Tomada').click());
      await telao.waitForFunction(() => document.body.dataset.visao === '-1', { polling: 50 });
      // The rows' box holds whole rows only, scrolled or not: each row is wholly in it or wholly out.
      const cortadas = () => telao.evaluate(() => {
        const caixa = document.getElementById('linhas').getBoundingClientRect();
        const topo = document.querySelector('#classificacao th').getBoundingClientRect().bottom;
        return Array.from(document.querySelectorAll('#classificacao tbody tr'), (l) => l.getBoundingClientRect())
          .filter((r) => r.bottom > topo + 0.5 && r.top < caixa.bottom - 0.5 && (r.top < topo - 0.5 || r.bottom > caixa.bottom + 0.5)).length;
      });
      assert.equal(await cortadas(), 0);
      await telao.waitForFunction(() => {
        const janela = document.getElementById('linhas');
        return janela.scrollTop > 0 && Array.from(document.querySelectorAll('#classificacao tbody tr'))
          .some((linha) => linha.offsetTop - linha.parentNode.rows[0].offsetTop === janela.scrollTop);
      }, { polling: 50, timeout: 30000 });
      assert.equal(await cortadas(), 0);
      // The report page is one key away, as wide as the screen; "+" makes it larger.
      const larguraDaPagina = () => telao.evaluate(() => {
        const documento = document.getElementById('Pagina_Telao').contentDocument;
        const direita = Math.max(...Array.from(documento.body.querySelectorAll('*'), (e) => e.getBoundingClientRect().right));
        return { conteudo: direita * Number(document.body.dataset.escala),
          tela: document.getElementById('Quadro_Telao').clientWidth, escala: Number(document.body.dataset.escala) };
      });
      await telao.keyboard.press('p');
      await telao.waitForFunction(() => {
        const quadro = document.getElementById('Pagina_Telao');
        return !quadro.hidden && quadro.contentDocument?.body?.textContent.includes('Tomada') && document.body.dataset.escala;
      }, { polling: 50 });
      const largura = await larguraDaPagina();
      assert.ok(largura.escala > 1 && largura.conteudo >= 0.9 * largura.tela && largura.conteudo <= largura.tela, JSON.stringify(largura));
      await telao.keyboard.press('+');
      await telao.waitForFunction((e) => Number(document.body.dataset.escala) > e * 1.05, { polling: 50 }, largura.escala);
      await telao.keyboard.press('-');
      await telao.waitForFunction((e) => Math.abs(Number(document.body.dataset.escala) - e) < 0.01, { polling: 50 }, largura.escala);
      await telao.keyboard.press('p');
      await telao.waitForFunction(() => document.body.dataset.modo === 'placar', { polling: 50 });
      // "Análise" has no leaderboard: its page, lane table and all, across the screen.
      await pagina.evaluate(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button')).find((b) => b.textContent === 'Análise').click());
      await telao.waitForFunction(() => document.body.dataset.visao === '-5' && document.body.dataset.modo === 'pagina', { polling: 50 });
      const analise = await telao.evaluate(() => {
        const documento = document.getElementById('Pagina_Telao').contentDocument;
        const celula = documento.querySelector('td');
        return celula ? parseFloat(documento.defaultView.getComputedStyle(celula).fontSize) * Number(document.body.dataset.escala) : 0;
      });
      // (Unscaled, the page has 16 px letters.)
      assert.ok(analise >= 20, `tabela das fendas com letras de ${analise} px`);
      assert.equal(await telao.$eval('#TX_Visao', (e) => e.textContent), 'Análise');
      // A new version of the file: the race that changed is shown first.
      await carregarNoSite(pagina, ETAPA);
      await telao.waitForFunction(() => document.body.dataset.visao === '2', { polling: 50 });
      await pagina.evaluate((texto) => window.Janela.enfileirar(() => window.Janela.recarregarCorrida(
        Uint8Array.from(atob(texto), (c) => c.charCodeAt(0)), 'etapa.ini')), MAIS_UMA_VOLTA.toString('base64'));
      await telao.waitForFunction(() => document.body.dataset.visao === '0', { polling: 50 });
      assert.equal(await pagina.$eval('#Browser', (q) => q.dataset.visao), '2');
      // The time of the version comes after it is taken (acompanhar.js): the screen shows that one.
      await pagina.evaluate(() => { document.getElementById('TX_Atualizado').textContent = 'atualizado às 12:34:56'; });
      await telao.waitForFunction(() => document.getElementById('TX_Hora').textContent === 'atualizado às 12:34:56', { polling: 50 });
      // Rotation, as on the exporter's index page: after Semifinal A (0) comes Semifinal B (1) in the
      // buttons' order; the page keeps its own view. R stops it, the arrows step back.
      await telao.evaluate(() => { location.hash = '#rodar=0.5'; });
      await telao.waitForFunction(() => document.body.dataset.visao === '1', { polling: 50, timeout: 20000 });
      await telao.keyboard.press('r');
      await telao.waitForFunction(() => document.body.dataset.rodar === '0', { polling: 50 });
      await telao.keyboard.press('ArrowLeft');
      await telao.waitForFunction(() => document.body.dataset.visao === '0', { polling: 50 });
      assert.equal(await pagina.$eval('#Browser', (q) => q.dataset.visao), '2');
      // The rows come from the core, as the index page's scripts have them.
      const g2 = await require('./comum.js').GeradorRelatorio();
      g2.carregar(new Uint8Array(MAIS_UMA_VOLTA), 'etapa.ini');
      assert.deepEqual(await telao.$$eval('#classificacao tbody tr', (ls) => ls.map((l) => Array.from(l.cells, (c) => c.textContent))),
        g2.telao(0).map((l) => [String(l.posicao), String(l.numero), l.nome, String(l.voltas), l.diferenca, l.melhor]));
      assert.deepEqual(g2.telao(0).map((l) => [l.numero, l.voltas, l.diferenca]), [[4, 121, ''], [3, 111, '-10'], [10, 105, '-16'], [6, 104, '-17'], [9, 103, '-18']]);
      g2.carregar(new Uint8Array(0), '');
      // Zoom: "+" makes the letters larger.
      const fonte = () => telao.$eval('#classificacao td.piloto', (c) => parseFloat(getComputedStyle(c).fontSize));
      const antes = await fonte();
      await telao.keyboard.press('+');
      await telao.waitForFunction(() => document.body.dataset.zoom === '1.1', { polling: 50 });
      assert.ok((await fonte()) > antes * 1.05, `letras de ${antes} px para ${await fonte()} px`);
      assert.match(telao.url(), /#zoom=1\.1$/);
      assert.deepEqual([...pagina.erros], []);
      await telao.close();
      await pagina.close();
    });

    if (tipo === 'chromium') {
      // The private file system needs an origin of its own: the site is served from this machine
      // for this test (a page from file:// may not have one).
      test('segue o arquivo pelo handle: versão que não carrega ignorada, visão, opções e rolagem mantidas', async () => {
        const servidor = await servirSite();
        const pagina = await abrirSite(navegador, { width: 1280, height: 300 }, servidor.endereco);
        await pagina.evaluate(() => {
          window.__escrever = async (texto) => {
            const pasta = await navigator.storage.getDirectory();
            const handle = await pasta.getFileHandle('etapa.ini', { create: true });
            const escrita = await handle.createWritable();
            await escrita.write(Uint8Array.from(atob(texto), (c) => c.charCodeAt(0)));
            await escrita.close();
            return handle;
          };
        });
        await pagina.evaluate(async (texto) => window.Acompanhar.seguir(await window.__escrever(texto)), ORIGINAL.toString('base64'));
        await pagina.waitForFunction(() => document.getElementById('Browser').dataset.visao === '2');
        // The user's view, option and scroll.
        await pagina.evaluate(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
          .find((b) => b.textContent === 'Semifinal A').click());
        await pagina.click('#CK_Melhor');
        await pagina.evaluate(() => document.getElementById('Browser').contentWindow.scrollTo(0, 80));
        const rolagem = await pagina.$eval('#Browser', (q) => q.contentWindow.scrollY);
        assert.ok(rolagem > 50, `rolagem ${rolagem}`);

        const versao = async (bytes, resultado, n) => {
          await pagina.evaluate((texto) => window.__escrever(texto), bytes.toString('base64'));
          await pagina.waitForFunction((v) => document.getElementById('TX_Atualizado').dataset.versoes === v, {}, String(n));
          assert.equal(await pagina.$eval('#TX_Atualizado', (t) => t.dataset.ultima), resultado);
        };
        await versao(QUEBRADA, 'ignorado', 1);
        assert.equal(await pagina.$eval('#TX_Atualizado', (t) => t.textContent), '');
        const paginaV1 = exportar(ETAPA, { melhores: false }, false, path.join(TEMP, 'v1'))
          .find((f) => path.basename(f) === 'etapa_Semifinal A.htm');
        assert.ok(await quadroMostra(pagina, fs.readFileSync(paginaV1)));
        const arquivoV3 = path.join(TEMP, 'v3', 'etapa.ini');
        fs.mkdirSync(path.dirname(arquivoV3), { recursive: true });
        fs.writeFileSync(arquivoV3, MAIS_UMA_VOLTA);
        await versao(MAIS_UMA_VOLTA, 'substituido', 2);
        assert.match(await pagina.$eval('#TX_Atualizado', (t) => t.textContent), /^atualizado às \d\d:\d\d:\d\d$/);
        const paginaV3 = exportar(arquivoV3, { melhores: false }, false, path.join(TEMP, 'v3', 'paginas'))
          .find((f) => path.basename(f) === 'etapa_Semifinal A.htm');
        assert.ok(await quadroMostra(pagina, fs.readFileSync(paginaV3)));
        assert.equal(await pagina.$eval('#Browser', (q) => q.dataset.visao), '0');
        assert.equal(await pagina.$eval('#CK_Melhor', (c) => c.checked), false);
        assert.equal(await pagina.$eval('#Browser', (q) => q.contentWindow.scrollY), rolagem);
        assert.deepEqual(pagina.erros, []);
        await pagina.evaluate(() => window.Acompanhar.pararDeSeguir());
        await pagina.close();
        await servidor.fechar();
      });
    } else {
      test('sem a API de arquivos, "Recarregar" pede o arquivo de novo e mantém a visão', async () => {
        const pagina = await abrirSite(navegador);
        assert.equal(await pagina.evaluate(() => typeof window.showOpenFilePicker), 'undefined');
        await carregarNoSite(pagina, ETAPA);
        await pagina.evaluate(() => Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
          .find((b) => b.textContent === 'Semifinal A').click());
        const pasta = path.join(TEMP, `recarregar_${tipo}`);
        fs.mkdirSync(pasta, { recursive: true });
        const versoes = [[QUEBRADA, 'ignorado'], [MAIS_UMA_VOLTA, 'substituido']];
        for (const [n, [bytes, resultado]] of versoes.entries()) {
          const arquivo = path.join(pasta, String(n), 'etapa.ini');
          fs.mkdirSync(path.dirname(arquivo), { recursive: true });
          fs.writeFileSync(arquivo, bytes);
          await (await pagina.$('#ReloadDialog')).uploadFile(arquivo);
          await pagina.waitForFunction((v) => document.getElementById('TX_Atualizado').dataset.versoes === v, {}, String(n + 1));
          assert.equal(await pagina.$eval('#TX_Atualizado', (t) => t.dataset.ultima), resultado);
          assert.equal(await pagina.$eval('#Browser', (q) => q.dataset.visao), '0');
        }
        await pagina.close();
      });
    }
  });
}

test('os .zip saem iguais, byte a byte, no Chromium e no Firefox', { skip: NAVEGADORES.length < 2 && 'um navegador só' }, () => {
  for (const nome of ['pilotos', 'campeonato', 'grande']) {
    const [primeiro, ...outros] = NAVEGADORES.map((tipo) => ZIPS.get(`${nome} ${tipo}`));
    assert.ok(primeiro, nome);
    for (const outro of outros) {
      assert.ok(primeiro.equals(outro), nome);
    }
  }
});
